/*
 * Parses an OBJ file into a model kept in the reader, then merges that model into the caller's on
 * Transfer. ReadFile finds the file's folder, runs the parser over the stream and turns its number
 * exceptions into logged errors. When a parse ends with an empty model and no cancel, EmptyReason
 * opens the file again to word the error.
 */
#include <OBJ_ReaderImpl.hxx>

#include <Base_Helper.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <OBJBase_Parser.hxx>

#include <Standard_CLocaleSentry.hxx>

#include <stdexcept>

namespace velto {
namespace internal {

OBJ_ReaderImpl::OBJ_ReaderImpl()
{}

OBJ_ReaderImpl::~OBJ_ReaderImpl()
{}

bool OBJ_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    Base_UTF16String aDirectory;
    Base_Helper::FileDir (thePath, aDirectory);
    // Holds the C locale while numbers are parsed, so a decimal point reads the same under a
    // locale that uses a comma.
    Standard_CLocaleSentry aLocale;
    Base_IFStream          aFile (thePath, false);
    if (!aFile.IsOpen()) {
        return false;
    }
    OBJBase_Parser aParser (aFile.Stream(), aDirectory);
    try {
        const bool isParsed = aParser.Parse (myProgressStatus, myParameters);
        // Taken even when Parse returns false; an exception skips this line, which is why an
        // earlier read's model survives it.
        myModel             = aParser.Model();
        if (isParsed && myModel.IsEmpty() && !myProgressStatus.WasCanceled()) {
            if (!aParser.NotRead().empty()) {
                // Lines or points alone: say what the file holds, not that
                // it holds nothing.
                VELTO_LOG_ERROR ("OBJ: the file holds no face that could be read; its " << aParser.NotRead()
                                                                                       << " are not read: the reader reads faces alone");
            } else {
                VELTO_LOG_ERROR ("OBJ: " << EmptyReason (thePath));
            }
            return false;
        }
        return isParsed;
    } catch (const std::invalid_argument&) {
        VELTO_LOG_ERROR ("OBJ: line " << aParser.LineNumber()
                                      << ": a face entry is not a whole number (expected indices as v, v/vt, v//vn or v/vt/vn); reading stopped");
    } catch (const std::out_of_range&) {
        VELTO_LOG_ERROR ("OBJ: line " << aParser.LineNumber() << ": a face entry does not fit in 32 bits; reading stopped");
    }
    return false;
}

std::string OBJ_ReaderImpl::EmptyReason (const Base_UTF16String& thePath)
{
    Base_IFStream aFile (thePath, false);
    char          aHead[4096];
    size_t        aSize = 0;
    if (aFile.IsOpen()) {
        // A file shorter than the buffer sets the stream's fail bit, so the size comes from gcount
        // and not from the stream's state.
        aFile.Stream().read (aHead, sizeof (aHead));
        aSize = static_cast<size_t> (aFile.Stream().gcount());
    }
    if (aSize == 0) {
        return "the file is empty";
    }
    const auto aByte = [&aHead] (size_t i) { return static_cast<unsigned char> (aHead[i]); };
    const bool hasMark16 = aSize >= 2 && ((aByte (0) == 0xFF && aByte (1) == 0xFE) || (aByte (0) == 0xFE && aByte (1) == 0xFF));
    size_t     aZeros = 0, aCarriageReturns = 0, aLineFeeds = 0;
    for (size_t i = 0; i < aSize; ++i) {
        aZeros += aHead[i] == '\0' ? 1 : 0;
        aCarriageReturns += aHead[i] == '\r' ? 1 : 0;
        aLineFeeds += aHead[i] == '\n' ? 1 : 0;
    }
    // Without a byte order mark the zeros decide: ASCII text in UTF-16 has one in every two bytes,
    // so 100 bytes hold 50 and 50 * 4 >= 100.
    if (hasMark16 || aZeros * 4 >= aSize) {
        return "the file is encoded as UTF-16 (or another encoding of several bytes per character); OBJ files are "
               "ASCII or UTF-8 text, so nothing was read";
    }
    // Lines ended by a carriage return and a line feed do not match, since their line feeds are
    // counted too.
    if (aLineFeeds == 0 && aCarriageReturns > 0) {
        return "the lines of the file end with a carriage return alone, which ends no OBJ line; nothing was read";
    }
    return "the file holds no face, line or point that could be read";
}

bool OBJ_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    if (myModel.IsEmpty()) {
        return myProgressStatus.WasCanceled();
    }
    theModel.Merge (myModel, myProgressStatus);
    return true;
}

} // namespace internal
} // namespace velto
