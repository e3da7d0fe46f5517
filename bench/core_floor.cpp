// The floor for `kelvane-cli dump` and `export`: a Qt Core program that reads the font file and
// writes its bytes to stdout, as a whole process, side by side in one run:
//   hyperfine -N -w 20 'build/bench/core_floor font.SUG' 'build/cli/kelvane-cli dump font.SUG'
//             'build/cli/kelvane-cli export --format c font.SUG -'
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
               ? 0
               : 1;
}
