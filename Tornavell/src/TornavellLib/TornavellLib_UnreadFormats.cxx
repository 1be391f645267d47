#include <TornavellLib_UnreadFormats.hxx>

namespace velto {

namespace {

struct TornavellLib_UnreadFormats_Entry
{
    const char* mySuffix;
    const char* myReason;
};

// A class name of the kit tells a user nothing: each says what is read.
const TornavellLib_UnreadFormats_Entry THE_UNREAD[] = {
    { "dxf", "DXF files are not read by the converter; it writes DXF only" },
    { "3ds", "3DS files are read neither by the converter nor by the library" },
    { "x3d", "X3D files are not read by the converter; it writes X3D only" },
    // The classic (VRML-like) and binary encodings of X3D are X3D too.
    { "x3dv", "X3D files are not read by the converter; it writes X3D only" },
    { "x3db", "X3D files are not read by the converter; it writes X3D only" },
    { "amf", "AMF files are read neither by the converter nor by the library" },
    { "glb", "glTF files are not read; the converter writes glTF only" },
    { "gltf", "glTF files are not read; the converter writes glTF only" },
};

} // namespace

QString TornavellLib_UnreadFormats::Reason (const QString& theSuffix)
{
    for (const TornavellLib_UnreadFormats_Entry& anEntry : THE_UNREAD) {
        // Case is ignored as in every registered pattern.
        if (theSuffix.compare (QLatin1String (anEntry.mySuffix), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1 (anEntry.myReason);
        }
    }
    return QString();
}

} // namespace velto
