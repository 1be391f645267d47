#ifndef _SLDTestDocument_HeaderFile
#define _SLDTestDocument_HeaderFile

// The entries of SolidWorks documents, written byte by byte for the tests:
// component trees, features, path replacements, and partitions of XT data
// in deflated chunks.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace SLDTest {

//! A component tree from its parts.
inline std::string Tree (const std::string& theFiles, const std::string& theModels, const std::string& theConfigurations)
{
    return "<?xml version=\"1.0\"?>\n<swSolidWorks>\n <swHeader swObjCount=\"1\">" + theFiles
         + "</swHeader>\n <swModelList swObjCount=\"1\">" + theModels + "</swModelList>\n <swConfigurationList>"
         + theConfigurations + "</swConfigurationList>\n</swSolidWorks>\n";
}

inline std::string File (int theId, const std::string& thePath, const std::string& theType = "PART")
{
    return "<swFile id=\"" + std::to_string (theId) + "\" swDocType=\"" + theType + "\" swPath=\"" + thePath + "\"/>";
}

inline std::string Model (int theId, const std::string& theName, int theFile, const std::string& theChildren = "", int theConfiguration = 0)
{
    return "<swModel id=\"" + std::to_string (theId) + "\" swName=\"" + theName + "\" swConfigurationId=\""
         + std::to_string (theConfiguration) + "\" swFileRef=\"" + std::to_string (theFile) + "\">" + theChildren + "</swModel>";
}

const char* const THE_IDENTITY = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1";

inline std::string Reference (int theId, const std::string& theName, int theModel, int theComponent,
                              const std::string& theTransform = THE_IDENTITY, const std::string& theHidden = "NO")
{
    return "<swReference id=\"" + std::to_string (theId) + "\" swName=\"" + theName + "\" swConfigurationId=\"0\" swID=\""
         + std::to_string (theComponent) + "\" swHidden=\"" + theHidden + "\" swModelRef=\"" + std::to_string (theModel)
         + "\" swTransform=\"" + theTransform + "\"/>";
}

inline std::string Configuration (int theModel, const std::string& theRecent)
{
    return "<swConfiguration swMostRecentConfiguration=\"" + theRecent + "\" swModelRef=\"" + std::to_string (theModel) + "\"/>";
}

//! The colour property of a component placed by the model.
inline std::string ColorProperty (const std::string& theComponent, long theColor)
{
    return "<swProperty swReference=\"" + theComponent + "\" swColor=\"" + std::to_string (theColor) + "\"/>";
}

//! A features entry whose most recent configuration is theId.
inline std::string Features (int theId)
{
    return "<swSolidWorks><swConfigurationList><swConfiguration swMostRecentConfiguration=\"NO\" swID=\"" + std::to_string (theId + 1)
         + "\"/><swConfiguration swMostRecentConfiguration=\"YES\" swID=\"" + std::to_string (theId)
         + "\"/></swConfigurationList></swSolidWorks>";
}

//! One string of a path-replacement record: 3 bytes, a count of UTF-16
//! units, the units (ASCII text here).
inline std::string ReplaceString (const std::string& theText)
{
    std::string aBytes ("\x01\x02\x03", 3);
    aBytes.push_back (static_cast<char> (theText.size()));
    for (char aChar : theText) {
        aBytes.push_back (aChar);
        aBytes.push_back ('\0');
    }
    return aBytes;
}

//! A path-replacement entry: a 4-byte header and the records given as
//! already written strings.
inline std::string ReplaceEntry (const std::string& theRecords)
{
    return std::string ("HEAD", 4) + theRecords;
}

inline std::string Le32 (uint32_t theValue)
{
    std::string aBytes (4, '\0');
    for (int i = 0; i < 4; ++i) {
        aBytes[static_cast<size_t> (i)] = static_cast<char> (theValue >> (8 * i));
    }
    return aBytes;
}

//! A chunk: sizes U and C, then the deflate data of theData, with the zlib
//! wrapper or raw (the wrapped stream without its first two bytes).
inline std::string Chunk (const std::string& theData, bool theIsWrapped)
{
    uLongf      aSize = compressBound (static_cast<uLong> (theData.size()));
    std::string aBytes (aSize, '\0');
    compress2 (reinterpret_cast<Bytef*> (&aBytes[0]), &aSize, reinterpret_cast<const Bytef*> (theData.data()),
               static_cast<uLong> (theData.size()), 6);
    aBytes.resize (aSize);
    if (!theIsWrapped) {
        aBytes.erase (0, 2);
    }
    return Le32 (static_cast<uint32_t> (theData.size())) + Le32 (static_cast<uint32_t> (aBytes.size())) + aBytes;
}

//! A component tree of theCount empty elements, "<swSolidWorks><a/>...",
//! as its text would be stored under "__ZLB" (the 24-byte header, then the
//! zlib stream), deflated a piece at a time: a few hundred bytes of it are
//! a megabyte of text.
inline std::string EmptyElementsZlb (size_t theCount)
{
    const std::string aHead = "<swSolidWorks>", aTail = "</swSolidWorks>";
    std::string       aPiece;
    for (int i = 0; i < 65536; ++i) {
        aPiece += "<a/>";
    }
    z_stream aStream {};
    deflateInit (&aStream, 9);
    std::string aPacked;
    char        aBuffer[65536];
    auto        aFeed = [&] (const std::string& theText, int theFlush) {
        aStream.next_in  = reinterpret_cast<Bytef*> (const_cast<char*> (theText.data()));
        aStream.avail_in = static_cast<uInt> (theText.size());
        do {
            aStream.next_out  = reinterpret_cast<Bytef*> (aBuffer);
            aStream.avail_out = sizeof (aBuffer);
            deflate (&aStream, theFlush);
            aPacked.append (aBuffer, sizeof (aBuffer) - aStream.avail_out);
        } while (aStream.avail_out == 0);
    };
    aFeed (aHead, Z_NO_FLUSH);
    for (size_t aLeft = theCount; aLeft > 0;) {
        const size_t aNow = std::min<size_t> (aLeft, 65536);
        aFeed (aNow == 65536 ? aPiece : aPiece.substr (0, 4 * aNow), Z_NO_FLUSH);
        aLeft -= aNow;
    }
    aFeed (aTail, Z_FINISH);
    deflateEnd (&aStream);
    const uint64_t aSize = aHead.size() + 4 * uint64_t (theCount) + aTail.size();
    return "ZLB1" + Le32 (static_cast<uint32_t> (aSize)) + std::string (16, '\0') + aPacked;
}

//! A partition of an XT text: 20 header bytes, a first part of the text
//! zlib-wrapped, the rest raw, a chunk of size 0 and bytes never read.
inline std::string Partition (const std::string& theXT)
{
    const size_t aCut = theXT.size() / 3;
    return std::string (20, '\x55') + Chunk (theXT.substr (0, aCut), true) + Chunk (theXT.substr (aCut), false) + Le32 (0) + Le32 (77)
         + "junk that is not a chunk";
}

} // namespace SLDTest

#endif
