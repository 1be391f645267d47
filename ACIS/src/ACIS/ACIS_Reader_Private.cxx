/*
 * Turns ACIS data from a stream, a path or a buffer into an ACISBase_Model, and that model into
 * parts of a ModelData_Model. The non-static calls keep the parsed model in myModel and guard the
 * static ones, which take their input as arguments and let exceptions out. A read has to come
 * before Transfer: it fills myModel and sets the length unit in myParameters, and both go to the
 * converter. ReadMemory picks the format from the first characters and ends in the same ReadFile.
 * The two driver tables are function statics, shared by all readers of the process.
 */
#include <ACIS_Reader_Private.hxx>

#include <ACISBase_Decoder.hxx>
#include <ACISBase_Helper.hxx>
#include <ACISBase_Model.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISMTopo.hxx>
#include <ACISModelXDEG_ProductStructureConverter.hxx>
#include <ACISModelXDEG_ProductStructureVisitorWithConverter.hxx>

#include <Base_Exception.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <Standard_CLocaleSentry.hxx>
#include <Standard_Failure.hxx>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include <cctype>
#include <cmath>
#include <exception>

namespace velto {
namespace internal {

namespace {

//! Runs theCall; kernel and standard exceptions become false and an error
//! in the log. The kit's own exceptions (an unsupported version) go on to
//! the public reader, which has its policy for them.
template <typename Call>
bool ACIS_Reader_Private_Guarded (const char* theWhat, Call theCall)
{
    try {
        return theCall();
    } catch (const Base_Exception&) {
        // Stands first so that neither handler below can turn one of the kit's exceptions into
        // false, whatever they derive from.
        throw;
    } catch (const Standard_Failure& theFailure) {
        VELTO_LOG_ERROR ("Exception caught during " << theWhat << ": " << theFailure.GetMessageString());
    } catch (const std::exception& theException) {
        VELTO_LOG_ERROR ("Exception caught during " << theWhat << ": " << theException.what());
    }
    return false;
}

} // namespace

ACIS_Reader_Private::ACIS_Reader_Private()
{
    ACISBase_Helper::InitStatic();
}

ACIS_Reader_Private::~ACIS_Reader_Private() {}

bool ACIS_Reader_Private::ReadFile (std::istream& theStream, const Base_ProgressStatus& theProgress,
                                    std::shared_ptr<ACISBase_Model>& theModel)
{
    // Repeated from the constructor because this static overload can be called without any reader
    // having been made.
    ACISBase_Helper::InitStatic();
    // Dropped before any check, so a read that fails early leaves no model of an earlier read for
    // Transfer to convert.
    theModel.reset();
    // Nothing at all is an empty file, as the other readers call it, not a
    // header that cannot be read.
    if (theStream.peek() == std::char_traits<char>::eof() && !theStream.bad()) {
        VELTO_LOG_ERROR ("SAT: the file is empty");
        return false;
    }
    // Holds the C locale until the function returns; under a locale with a decimal comma, C number
    // parsing would stop at the point of 1.5.
    Standard_CLocaleSentry aLocale;
    ACISBase_Parser        aParser;
    aParser.SetEntityDrivers (GetERMDriverTable());
    aParser.SetSubTypeDrivers (GetTRMDriverTable());
    bool isOk = false;
    try {
        isOk = aParser.Parse (theStream, theProgress);
    } catch (...) {
        // The caller gets what was parsed before the exception, which lets the member ReadFile
        // still take the unit from its header.
        theModel = aParser.Model();
        throw;
    }
    theModel = aParser.Model();
    return isOk;
}

bool ACIS_Reader_Private::ReadFile (std::istream& theStream, std::shared_ptr<ACISBase_Model>& theModel)
{
    return ReadFile (theStream, Base_ProgressStatus(), theModel);
}

bool ACIS_Reader_Private::ReadFile (const TCollection_ExtendedString& thePath, std::shared_ptr<ACISBase_Model>& theModel)
{
    Base_IFStream aFile (Base_UTF16String (thePath), false);
    if (!aFile.IsOpen()) {
        return false;
    }
    return ReadFile (aFile.Stream(), theModel);
}

bool ACIS_Reader_Private::ReadFile (std::istream& theStream)
{
    return ACIS_Reader_Private_Guarded ("reading ACIS data", [this, &theStream]() {
        bool isOk = false;
        try {
            isOk = ReadFile (theStream, myProgressStatus, myModel);
        } catch (...) {
            // The unit is taken on this path too, so that myParameters follows the header of
            // whatever model is now held.
            takeUnit();
            throw;
        }
        takeUnit();
        return isOk;
    });
}

bool ACIS_Reader_Private::ReadMemory (const char* theData, size_t theSize)
{
    // Refused without a message in the log, unlike a blank buffer.
    if (!theData || theSize < 64) {
        return false;
    }
    const char* anEnd   = theData + theSize;
    const char* aCursor = theData;
    while (aCursor != anEnd && std::isspace (static_cast<unsigned char> (*aCursor))) {
        ++aCursor;
    }
    if (aCursor == anEnd) {
        VELTO_LOG_ERROR ("The ACIS data holds white space only");
        return false;
    }
    const char aFirst  = *aCursor;
    // The first character may be the last of the buffer, as with 63 blanks and a '7'; the zero is
    // no digit, so such data goes to the decoder.
    const char aSecond = (aCursor + 1 != anEnd) ? aCursor[1] : '\0';
    const bool isBinary = aFirst == 'A';
    // Data starting "700 " is text by its '7' and '0', while "7 " goes to the decoder. The casts
    // are needed because isdigit is undefined for negative char values.
    const bool isText   = std::isdigit (static_cast<unsigned char> (aFirst)) && std::isdigit (static_cast<unsigned char> (aSecond));
    return ACIS_Reader_Private_Guarded ("reading ACIS data", [&]() {
        // The stream reads the caller's buffer in place and from its start, so the leading white
        // space skipped above is still in it.
        boost::iostreams::stream<boost::iostreams::array_source> aStream (theData, theSize);
        if (isBinary || isText) {
            // This reaches the member overload, which has its own guard; the outer guard is for
            // the stream and the decoder.
            return ReadFile (static_cast<std::istream&> (aStream));
        }
        ACISBase_Decoder aDecoder;
        if (!aDecoder.Parse (aStream)) {
            return false;
        }
        // A reference into aDecoder, which therefore has to outlive the stream laid over this
        // text.
        const std::string& aText = aDecoder.Output();
        // The decoded text with its terminating zero, as the parser expects
        // of text that came from memory.
        boost::iostreams::stream<boost::iostreams::array_source> aDecoded (aText.c_str(), aText.size() + 1);
        return ReadFile (static_cast<std::istream&> (aDecoded));
    });
}

bool ACIS_Reader_Private::Transfer (ModelData_Model& theModel)
{
    return ACIS_Reader_Private_Guarded ("converting model", [this, &theModel]() {
        return Transfer (myModel, theModel, myProgressStatus, myParameters, myRWInfo);
    });
}

bool ACIS_Reader_Private::TransferMember (ModelData_Model& theModel)
{
    return ACIS_Reader_Private_Guarded ("converting model", [this, &theModel]() {
        return Transfer (myModel, theModel, myProgressStatus, myParameters, myRWInfo, false);
    });
}

bool ACIS_Reader_Private::Transfer (const std::shared_ptr<ACISBase_Model>& theModel, ModelData_Model& theTarget,
                                    const Base_ProgressStatus& theProgress, const ACIS_ReaderParameters& theParameters,
                                    const std::shared_ptr<Base_RWInfo>& theRWInfo, bool theFinalize)
{
    if (!theModel) {
        return false;
    }
    if (!theModel->IsResolved()) {
        // A cancelled read leaves the links unresolved: parts made from it
        // would be empty without a word.
        VELTO_LOG_ERROR ("The ACIS model is incomplete: its reading was cancelled");
        return false;
    }
    ACISModelXDEG_ProductStructureConverter aConverter (theModel, theTarget, theParameters, theRWInfo);
    aConverter.ProgressStatus() = theProgress;
    ACISModelXDEG_ProductStructureVisitorWithConverter aVisitor (aConverter);
    aVisitor.VisitRoots();
    if (theFinalize) {
        ModelG_ReaderHelper::FinalizeImport (theTarget, *theParameters.Impl(), theProgress);
    }
    // True says only that the walk ended without an exception: a resolved model without roots also
    // gives true, with no part added.
    return true;
}

void ACIS_Reader_Private::takeUnit()
{
    // Without a header the length unit stays as it was, be it the default or that of an earlier
    // read.
    if (!myModel || myModel->Header().IsNull()) {
        return;
    }
    const double aScale = myModel->Header()->unitScale;
    // A unit that is no length (zero, negative, not finite) would scale
    // every body to nothing or to NaN: millimetres it is, with a word.
    if (std::isfinite (aScale) && aScale > 0.0) {
        // The header's millimetres per unit are used as they are: 25.4, a file in inches, gives
        // 25.4, while 0, -1 or NaN take the other branch and give 1.0.
        myParameters.Impl()->myLengthCoefficient = aScale;
    } else {
        VELTO_LOG_WARNING ("The ACIS header gives no usable unit (" << aScale << "); millimetres are used");
        myParameters.Impl()->myLengthCoefficient = 1.0;
    }
}

opencascade::handle<ACISBase_MDriverTable>& ACIS_Reader_Private::GetERMDriverTable()
{
    static opencascade::handle<ACISBase_MDriverTable> THE_TABLE;
    if (THE_TABLE.IsNull()) {
        opencascade::handle<ACISBase_MDriverTable> aTable = new ACISBase_MDriverTable();
        ACISMTopo::AddEntityDrivers (aTable);
        // Assigned only once filled: if registering the drivers throws, THE_TABLE stays null and
        // the next call starts over instead of handing out half a table.
        THE_TABLE = aTable;
        ACISBase_Helper::NoteTableBuilt();
    }
    return THE_TABLE;
}

opencascade::handle<ACISBase_MDriverTable>& ACIS_Reader_Private::GetTRMDriverTable()
{
    // A static of its own, apart from the one in GetERMDriverTable, since the parser is given
    // entity and subtype drivers separately.
    static opencascade::handle<ACISBase_MDriverTable> THE_TABLE;
    if (THE_TABLE.IsNull()) {
        opencascade::handle<ACISBase_MDriverTable> aTable = new ACISBase_MDriverTable();
        ACISMTopo::AddTypeDrivers (aTable);
        THE_TABLE = aTable;
        ACISBase_Helper::NoteTableBuilt();
    }
    return THE_TABLE;
}

} // namespace internal
} // namespace velto
