#include <Tornavell_ContentFormat.hxx>

#include <QFile>
#include <QList>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace velto {

namespace {

//! The first bytes of a file, as far as the checks below look.
struct Tornavell_ContentFormat_Head
{
    QByteArray myBytes;
    qint64     mySize; //!< of the whole file; -1 when not known

    bool StartsWith (const char* theText, size_t theSize) const
    {
        return static_cast<size_t> (myBytes.size()) >= theSize && std::memcmp (myBytes.constData(), theText, theSize) == 0;
    }
    bool StartsWith (const char* theText) const { return StartsWith (theText, std::strlen (theText)); }
    bool Holds (const char* theText) const { return myBytes.contains (theText); }
    //! The text after blanks and a UTF-8 byte order mark.
    QByteArray Text() const
    {
        QByteArray aText = myBytes.startsWith ("\xEF\xBB\xBF") ? myBytes.mid (3) : myBytes;
        return aText.trimmed();
    }
};

bool Tornavell_ContentFormat_IsP21 (const Tornavell_ContentFormat_Head& theHead)
{
    return theHead.Text().startsWith ("ISO-10303-21;");
}

bool Tornavell_ContentFormat_IsIFC (const Tornavell_ContentFormat_Head& theHead)
{
    const QByteArray aText = theHead.Text().toUpper();
    const int aSchema = aText.indexOf ("FILE_SCHEMA");
    return Tornavell_ContentFormat_IsP21 (theHead) && aSchema >= 0 && aText.indexOf ("'IFC", aSchema) > aSchema
           && aText.indexOf ("'IFC", aSchema) < aSchema + 40;
}

bool Tornavell_ContentFormat_IsXml (const Tornavell_ContentFormat_Head& theHead, const char* theRoot)
{
    const QByteArray aText = theHead.Text();
    return aText.startsWith ('<') && aText.contains (theRoot);
}

bool Tornavell_ContentFormat_IsDXF (const Tornavell_ContentFormat_Head& theHead)
{
    if (theHead.StartsWith ("AutoCAD Binary DXF")) {
        return true;
    }
    // A text DXF file begins with the group code 0 and "SECTION" (or a
    // comment, code 999).
    const QList<QByteArray> aLines = theHead.Text().split ('\n');
    return aLines.size() >= 2 && (aLines[0].trimmed() == "0" || aLines[0].trimmed() == "999")
           && (aLines[1].trimmed() == "SECTION" || aLines[0].trimmed() == "999");
}

bool Tornavell_ContentFormat_IsIGES (const Tornavell_ContentFormat_Head& theHead)
{
    // The start section's first line: 80 columns, S in column 73, then
    // the sequence number 1, blank- or zero-padded ("      1", "0000001").
    const int anEnd = theHead.myBytes.indexOf ('\n');
    const QByteArray aLine = theHead.myBytes.left (anEnd < 0 ? theHead.myBytes.size() : anEnd);
    if (aLine.size() < 80 || aLine[72] != 'S') {
        return false;
    }
    const QByteArray aNumber = aLine.mid (73, 7).trimmed();
    const bool isDigits = !aNumber.isEmpty() && std::all_of (aNumber.begin(), aNumber.end(), [] (char c) { return c >= '0' && c <= '9'; });
    return isDigits && aNumber.toInt() == 1;
}

//! The complete lines of the head (the last, maybe cut, left out), or
//! nothing when the head holds a NUL byte: text formats never do, and a
//! binary file may hold any keyword by chance.
QList<QByteArray> Tornavell_ContentFormat_Lines (const Tornavell_ContentFormat_Head& theHead)
{
    if (theHead.myBytes.contains ('\0')) {
        return QList<QByteArray>();
    }
    QList<QByteArray> aLines = theHead.myBytes.split ('\n');
    if (aLines.size() > 1 && theHead.myBytes.size() >= Tornavell_ContentFormat::THE_HEAD_SIZE) {
        aLines.removeLast();
    }
    return aLines;
}

QByteArray Tornavell_ContentFormat_FirstWord (const QByteArray& theLine)
{
    const QByteArray aLine = theLine.trimmed();
    int anEnd = 0;
    while (anEnd < aLine.size() && !std::isspace (static_cast<unsigned char> (aLine[anEnd]))) {
        ++anEnd;
    }
    return aLine.left (anEnd);
}

bool Tornavell_ContentFormat_IsSTLText (const Tornavell_ContentFormat_Head& theHead)
{
    // "solid NAME", then facets: binary files may begin with "solid" too.
    const QList<QByteArray> aLines = Tornavell_ContentFormat_Lines (theHead);
    if (aLines.isEmpty() || Tornavell_ContentFormat_FirstWord (theHead.Text()) != "solid") {
        return false;
    }
    for (const QByteArray& aLine : aLines) {
        const QByteArray aWord = Tornavell_ContentFormat_FirstWord (aLine);
        if (aWord == "facet" || aWord == "endsolid") {
            return true;
        }
    }
    return false;
}

bool Tornavell_ContentFormat_IsOBJ (const Tornavell_ContentFormat_Head& theHead)
{
    // Every line a comment or a statement of the format, and some vertex
    // or face among them (an MTL file has none of these words).
    static const char* const THE_WORDS[] = { "v",    "vt",   "vn",   "vp",  "f",     "l",     "p",    "g",     "o",       "s",
                                             "mg",   "usemtl", "mtllib", "usemap", "maplib", "cstype", "deg", "bmat", "step",
                                             "curv", "curv2", "surf", "parm", "trim", "hole", "scrv", "sp",  "end", "con",
                                             "call", "csh",  "lod",  "bevel", "c_interp", "d_interp", "ctech", "stech",
                                             "shadow_obj", "trace_obj" };
    const QList<QByteArray> aLines = Tornavell_ContentFormat_Lines (theHead);
    int aNbElements = 0;
    for (const QByteArray& aLine : aLines) {
        const QByteArray aWord = Tornavell_ContentFormat_FirstWord (aLine);
        if (aWord.isEmpty() || aWord.startsWith ('#')) {
            continue;
        }
        if (std::find_if (std::begin (THE_WORDS), std::end (THE_WORDS), [&aWord] (const char* theWord) { return aWord == theWord; })
            == std::end (THE_WORDS)) {
            return false;
        }
        aNbElements += (aWord == "v" || aWord == "f") ? 1 : 0;
    }
    return aNbElements > 0;
}

bool Tornavell_ContentFormat_IsNumbers (const QByteArray& theLine, int theCount, bool theIsInteger)
{
    const QList<QByteArray> aWords = theLine.simplified().split (' ');
    if (aWords.size() != theCount) {
        return false;
    }
    for (const QByteArray& aWord : aWords) {
        bool isNumber = false;
        if (theIsInteger) {
            aWord.toLongLong (&isNumber);
        } else {
            aWord.toDouble (&isNumber);
        }
        if (!isNumber) {
            return false;
        }
    }
    return true;
}

bool Tornavell_ContentFormat_IsSAT (const Tornavell_ContentFormat_Head& theHead)
{
    // The header: "version records bodies history", the product line, then
    // the unit and the two tolerances.
    const QList<QByteArray> aLines = Tornavell_ContentFormat_Lines (theHead);
    return aLines.size() >= 3 && Tornavell_ContentFormat_IsNumbers (aLines[0], 4, true)
        && Tornavell_ContentFormat_IsNumbers (aLines[2], 3, false);
}

//! Binary STL has no signature: an 80-byte header, the facet count, and
//! 50 bytes a facet, so that the file's size is 84 + 50 n exactly.
bool Tornavell_ContentFormat_IsSTLBinary (const Tornavell_ContentFormat_Head& theHead)
{
    if (theHead.mySize < 84 || theHead.myBytes.size() < 84) {
        return false;
    }
    const unsigned char* aCount = reinterpret_cast<const unsigned char*> (theHead.myBytes.constData()) + 80;
    const uint64_t aNbFacets = uint64_t (aCount[0]) | (uint64_t (aCount[1]) << 8) | (uint64_t (aCount[2]) << 16) | (uint64_t (aCount[3]) << 24);
    return uint64_t (theHead.mySize) == 84 + 50 * aNbFacets;
}

//! A 3DS file is one chunk: its id 0x4D4D and a length that is the file's
//! size, then the version chunk (0x0002) or the editor's (0x3D3D).
bool Tornavell_ContentFormat_Is3DS (const Tornavell_ContentFormat_Head& theHead)
{
    if (theHead.myBytes.size() < 8 || !theHead.StartsWith ("MM")) {
        return false;
    }
    const unsigned char* aBytes  = reinterpret_cast<const unsigned char*> (theHead.myBytes.constData());
    const uint64_t       aLength = uint64_t (aBytes[2]) | (uint64_t (aBytes[3]) << 8) | (uint64_t (aBytes[4]) << 16) | (uint64_t (aBytes[5]) << 24);
    const bool           isChunk = (aBytes[6] == 0x02 && aBytes[7] == 0x00) || (aBytes[6] == 0x3D && aBytes[7] == 0x3D);
    return isChunk && theHead.mySize >= 6 && aLength == uint64_t (theHead.mySize);
}

//! A format and the test of a file's first bytes for it.
struct Tornavell_ContentFormat_Signature
{
    const char* myFormat;
    bool (*myTest) (const Tornavell_ContentFormat_Head&);
};

const Tornavell_ContentFormat_Signature THE_SIGNATURES[] = {
    { "IFC", Tornavell_ContentFormat_IsIFC },
    // A header that does not name its schema in the head (a file cut short
    // there, or one of long comments) may be either.
    { "STEP", [] (const Tornavell_ContentFormat_Head& theHead) {
         return Tornavell_ContentFormat_IsP21 (theHead) && theHead.Text().toUpper().contains ("FILE_SCHEMA") && !Tornavell_ContentFormat_IsIFC (theHead);
     } },
    { "IGES", Tornavell_ContentFormat_IsIGES },
    { "FBX", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("Kaydara FBX Binary") || theHead.Text().startsWith ("; FBX "); } },
    { "JT", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("Version ") && theHead.myBytes.size() > 8 && theHead.myBytes[8] >= '0' && theHead.myBytes[8] <= '9'; } },
    { "Rhino", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("3D Geometry File Format "); } },
    { "ACIS", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("ACIS BinaryFile"); } },
    { "Parasolid", [] (const Tornavell_ContentFormat_Head& theHead) {
          // The transmit header, or its short form ("T51 : TRANSMIT FILE"
          // in text, after "PS" and zeros in neutral binary).
          const QByteArray aStart = theHead.myBytes.left (256);
          return aStart.contains ("**ABCDEFGHIJKLMNOPQRSTUVWXYZ") || aStart.contains (": TRANSMIT FILE");
      } },
    { "SolidWorks", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8); } },
    { "BRep", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.Text().startsWith ("DBRep_DrawableShape") || theHead.Text().startsWith ("CASCADE Topology V"); } },
    { "VRML", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("#VRML"); } },
    { "Collada", [] (const Tornavell_ContentFormat_Head& theHead) { return Tornavell_ContentFormat_IsXml (theHead, "<COLLADA"); } },
    // X3D in XML, or in its classic encoding, which looks like VRML but for the header.
    { "X3D", [] (const Tornavell_ContentFormat_Head& theHead) { return Tornavell_ContentFormat_IsXml (theHead, "<X3D") || theHead.StartsWith ("#X3D"); } },
    { "CAD Tornavell native", [] (const Tornavell_ContentFormat_Head& theHead) { return Tornavell_ContentFormat_IsXml (theHead, "<velto"); } },
    { "DXF", Tornavell_ContentFormat_IsDXF },
    { "glTF", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("glTF"); } },
    { "PNG", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("\x89PNG", 4); } },
    { "JPEG", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("\xFF\xD8\xFF", 3); } },
    { "PDF", [] (const Tornavell_ContentFormat_Head& theHead) { return theHead.StartsWith ("%PDF-"); } },
    { "3DS", Tornavell_ContentFormat_Is3DS },
    // Text formats without a signature, known by their first lines' words.
    { "STL", Tornavell_ContentFormat_IsSTLText },
    { "OBJ", Tornavell_ContentFormat_IsOBJ },
    { "ACIS", Tornavell_ContentFormat_IsSAT },
    // Last: a size rule, no signature.
    { "STL", Tornavell_ContentFormat_IsSTLBinary },
};

} // namespace

QString Tornavell_ContentFormat::OfHead (const QByteArray& theHead, qint64 theSize)
{
    const Tornavell_ContentFormat_Head aHead { theHead.left (THE_HEAD_SIZE), theSize };
    for (const Tornavell_ContentFormat_Signature& aSignature : THE_SIGNATURES) {
        if (aSignature.myTest (aHead)) {
            return QLatin1String (aSignature.myFormat);
        }
    }
    return QString();
}

QString Tornavell_ContentFormat::OfFile (const QString& thePath)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::ReadOnly) ? OfHead (aFile.read (THE_HEAD_SIZE), aFile.size()) : QString();
}

} // namespace velto
