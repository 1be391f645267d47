// The image exporter's settings file, as a user may write it: the bytes
// become an INI file read with QSettings, then the options and the render
// size and camera derived from them, without rendering. A plan that is
// accepted must describe a picture that fits the sizes the drawing takes.

#include <Tornavell/src/ImageBridge/ImageBridge_Settings.hxx>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static QTemporaryDir THE_DIR;
    const QString        aPath = THE_DIR.path() + QStringLiteral ("/settings.ini");
    {
        QFile aFile (aPath);
        if (!aFile.open (QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        aFile.write (reinterpret_cast<const char*> (theData), static_cast<qint64> (theSize));
    }
    QSettings aSettings (aPath, QSettings::IniFormat);
    velto::ImageBridge_Settings anOptions;
    anOptions.Read (aSettings);
    for (int64_t aMaxSide : {int64_t (0), int64_t (16384)}) {
        velto::ImageBridge_Settings::Plan aPlan;
        QString                           anError;
        velto::ImageBridge_Settings       aCopy = anOptions;
        if (!aCopy.MakePlan (aPlan, anError, aMaxSide)) {
            continue;
        }
        const int64_t aBytes = int64_t (aPlan.RenderWidth) * aPlan.RenderHeight * 4;
        if (aPlan.RenderWidth <= 0 || aPlan.RenderHeight <= 0 || aBytes > std::numeric_limits<int32_t>::max()
            || (aMaxSide > 0 && (aPlan.RenderWidth > aMaxSide || aPlan.RenderHeight > aMaxSide)) || aPlan.Position < 0
            || aPlan.Position > 25 || aPlan.Projection < 0 || aPlan.Projection > 1) {
            std::abort();
        }
        for (float aChannel : aPlan.Background) {
            if (!(aChannel >= 0.f && aChannel <= 1.f)) {
                std::abort();
            }
        }
    }
    return 0;
}
