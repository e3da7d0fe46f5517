#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace kelvane::test {

// Acts on every modal dialog that runs while this object lives, from a timer, since exec()
// blocks the test. The action must close the dialog it is given. seen() counts the dialogs.
class ModalAction
{
public:
    explicit ModalAction(std::function<void(QWidget *)> action) : mState(std::make_shared<State>())
    {
        mState->action = std::move(action);
        poll(mState, PollTries);
    }
    ~ModalAction() { mState->armed = false; } // a dialog opened later is not ours
    ModalAction(const ModalAction &) = delete;
    ModalAction &operator=(const ModalAction &) = delete;

    int seen() const { return mState->seen; }
    bool wasSeen() const { return mState->seen > 0; }

private:
    static constexpr int PollTries = 300; // 3 s of waiting for the next dialog

    struct State
    {
        std::function<void(QWidget *)> action;
        int seen = 0;
        bool armed = true;
    };

    static void poll(const std::shared_ptr<State> &state, int triesLeft)
    {
        QTimer::singleShot(10, [state, triesLeft] {
            if (!state->armed)
                return;
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible()) {
                ++state->seen;
                poll(state, PollTries); // the action may run a nested loop; keep watching
                QPointer<QWidget> guard(modal);
                state->action(modal);
                if (guard && guard->isVisible())
                    guard->close(); // a failed action must not leave the test waiting

            } else if (triesLeft > 0) {
                poll(state, triesLeft - 1);
            }
        });
    }

    std::shared_ptr<State> mState;
};

} // namespace kelvane::test
