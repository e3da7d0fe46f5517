#pragma once

#include "tables/tablelayout.h"
#include "tables/tableoptions.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QSpinBox;

namespace kelvane {

// "先頭ビット": an option as the boxes' labels name it, without the quotes of a message.
[[nodiscard]] QString plainWord(TableOption option);
// "先頭ビット 0": an option and its value, as a list entry names them.
[[nodiscard]] QString optionValueWord(TableOption option, const QString &value);
// "列ごと": the arrangement as the layout box names it.
[[nodiscard]] QString arrangementWord(RawLayout layout);

// An option's control: a combo box for a choice, a spin box for a number, a check box for a
// flag, or a check box that gives a number beside its spin box.
struct OptionControl
{
    QComboBox *choice = nullptr;
    QSpinBox *number = nullptr;
    QCheckBox *check = nullptr;
};

// The options of a table layout, as import-raw and export-raw take them, each with an access
// key: one control per option row with a layout field, in the rows' order. changed() follows
// every edit.
class TableLayoutBox : public QWidget
{
    Q_OBJECT

public:
    explicit TableLayoutBox(QWidget *parent = nullptr);

    [[nodiscard]] TableLayout tableLayout() const;
    // Shows layout without a changed() per control: one afterwards.
    void setTableLayout(const TableLayout &layout);
    // Crop only means something when reading.
    void setCropShown(bool shown);

    [[nodiscard]] const OptionControl &control(TableOption option) const;
    [[nodiscard]] QSpinBox *numberBox(TableOption option) const { return control(option).number; }
    [[nodiscard]] QCheckBox *checkBox(TableOption option) const { return control(option).check; }
    [[nodiscard]] QComboBox *choiceBox(TableOption option) const { return control(option).choice; }

signals:
    void changed();

private:
    OptionControl createControl(const TableOptionRow &row);
    void addRow(const TableOptionRow &row, const OptionControl &control);
    void connectControl(const OptionControl &control);
    [[nodiscard]] OptionValue valueOf(const TableOptionRow &row) const;
    void show(const TableOptionRow &row, OptionValue value);
    void emitChanged();
    void takeRange(int first, int last);

    QFormLayout *mForm = nullptr;
    QHash<TableOption, OptionControl> mControls;
    bool mSetting = false;
};

} // namespace kelvane
