#include <SLDUtils_ParasolidExtractor.hxx>

#include <Base_Logger.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_Exception.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <Para_Reader_Private.hxx>
#include <SLDRM_ParserHelper.hxx>
#include <SLDUtils_Decompressor.hxx>
#include <SLD_ReaderParameters.hxx>

#include <Standard_Failure.hxx>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include <algorithm>
#include <string>

#include <stdexcept>

namespace velto {
namespace internal {

namespace {

//! The bytes left of an entry, consumed from the front; asking for more
//! than is left is the format error.
class SLDUtils_ParasolidExtractorCursor
{
public:
    explicit SLDUtils_ParasolidExtractorCursor (const SLDUtils_Bytes& theBytes)
        : myView (theBytes.data(), theBytes.data() + theBytes.size())
    {}

    bool   IsEmpty() const { return myView.empty(); }
    size_t Size() const { return myView.size(); }
    const unsigned char* Next() const { return myView.begin(); }

    void Skip (size_t theCount)
    {
        Need (theCount);
        myView += theCount;
    }

    uint32_t U32()
    {
        Need (4);
        const uint32_t aValue = SLDUtils_ReadU32 (myView.begin());
        myView += 4;
        return aValue;
    }

    unsigned char Byte()
    {
        Need (1);
        const unsigned char aValue = *myView.begin();
        myView += 1;
        return aValue;
    }

    //! One chunk: sizes U and C, then C bytes of deflate data inflated onto
    //! theOutput. False for a chunk of no data (U is 0; C is not read).
    bool Chunk (SLDUtils_Bytes& theOutput, Base_DecompressionBudget& theBudget, const std::string& theEntry)
    {
        const uint32_t anUncompressed = U32();
        const uint32_t aCompressed    = U32();
        if (anUncompressed == 0) {
            return false;
        }
        Need (aCompressed);
        // What the chunk claims, as far as its compressed bytes can yield it.
        const size_t aRoom = std::min ({ static_cast<size_t> (anUncompressed), static_cast<size_t> (aCompressed) * 1032 + 64,
                                         SLDUtils_Decompressor::MaxOutputSize - std::min (theOutput.size(), SLDUtils_Decompressor::MaxOutputSize),
                                         static_cast<size_t> (std::min<uint64_t> (theBudget.Left(), SLDUtils_Decompressor::MaxOutputSize)) });
        // Room for the chunk, growing by at least half again: a partition of
        // many chunks is not copied once per chunk.
        if (theOutput.capacity() - theOutput.size() < aRoom) {
            theOutput.reserve (std::max (theOutput.size() + aRoom, theOutput.capacity() + theOutput.capacity() / 2));
        }
        SLDUtils_Decompressor::Decompress (Base_ByteView (myView.begin(), myView.begin() + aCompressed), theOutput, theBudget,
                                           "SolidWorks: a Parasolid chunk of '" + theEntry + "'");
        myView += aCompressed;
        return true;
    }

private:
    void Need (size_t theCount) const
    {
        if (myView.size() < theCount) {
            throw BaseError_UnexpectedFormat ("SolidWorks");
        }
    }

    Base_ByteView myView;
};

//! Parses one XT stream held in memory with an XT reader of the given
//! common options; null when it is not XT.
std::shared_ptr<ParaBase_Model> SLDUtils_ParasolidExtractorRead (const SLDUtils_Bytes& theBytes, const SLD_ReaderParameters& theParameters)
{
    Para_Reader_Private              aReader;
    Base_ReaderParametersImpl&       aTo   = *aReader.Parameters().Impl();
    const Base_ReaderParametersImpl& aFrom = *theParameters.Impl();
    aTo.myConcurrency       = aFrom.myConcurrency;
    aTo.myApplyShapeHealing = aFrom.myApplyShapeHealing;
    aTo.myDelayedConversion = aFrom.myDelayedConversion;
    aTo.myAdditionalFlag1   = aFrom.myAdditionalFlag1;
    aTo.myAdditionalFlag2   = aFrom.myAdditionalFlag2;
    aTo.myAdditionalFlag3   = aFrom.myAdditionalFlag3;
    aTo.myReadPMI           = aFrom.myReadPMI;
    aTo.myLengthCoefficient = aFrom.myLengthCoefficient;
    aTo.myAngleCoefficient  = aFrom.myAngleCoefficient;
    boost::iostreams::stream<boost::iostreams::array_source> aStream (reinterpret_cast<const char*> (theBytes.data()), theBytes.size());
    if (!aReader.ReadFile (aStream) || !aReader.Model()) {
        return std::shared_ptr<ParaBase_Model>();
    }
    return aReader.Model();
}

} // namespace

SLDUtils_ParasolidExtractor::SLDUtils_ParasolidExtractor (std::unique_ptr<SLDUtils_Storage> theStorage)
    : myStorage (std::move (theStorage))
{}

SLDUtils_Bytes SLDUtils_ParasolidExtractor::ExtractOne (unsigned long theConfigurationId) const
{
    SLDUtils_Bytes anOutput;
    if (!myStorage) {
        return anOutput;
    }
    const SLDUtils_Bytes anEntry = myStorage->GetEntry ("Contents/Config-" + std::to_string (theConfigurationId) + "-Partition");
    if (anEntry.empty()) {
        return anOutput;
    }
    SLDUtils_ParasolidExtractorCursor aCursor (anEntry);
    aCursor.Skip (20);
    // The whole stream's room at once, as far as the chunks' compressed
    // bytes can yield it; a chunk that runs past the entry is the format
    // error of the pass that reads it.
    size_t aTotal = 0;
    for (const unsigned char* aNext = aCursor.Next(); anEntry.data() + anEntry.size() - aNext >= 8;) {
        const size_t anUncompressed = SLDUtils_ReadU32 (aNext);
        const size_t aCompressed    = SLDUtils_ReadU32 (aNext + 4);
        if (anUncompressed == 0 || static_cast<size_t> (anEntry.data() + anEntry.size() - aNext - 8) < aCompressed) {
            break;
        }
        aTotal += std::min (anUncompressed, aCompressed * 1032 + 64);
        aNext += 8 + aCompressed;
    }
    anOutput.reserve (std::min ({ aTotal, SLDUtils_Decompressor::MaxOutputSize, static_cast<size_t> (std::min<uint64_t> (myStorage->Budget().Left(), SLDUtils_Decompressor::MaxOutputSize)) }));
    const std::string aName = "Contents/Config-" + std::to_string (theConfigurationId) + "-Partition";
    while (!aCursor.IsEmpty() && aCursor.Chunk (anOutput, myStorage->Budget(), aName)) {
    }
    return anOutput;
}

std::vector<SLDUtils_Bytes> SLDUtils_ParasolidExtractor::ExtractExternalBodies (unsigned long theConfigurationId) const
{
    std::vector<SLDUtils_Bytes> aBodies;
    if (!myStorage) {
        return aBodies;
    }
    const std::string    aName   = "Config-" + std::to_string (theConfigurationId) + "-FeatureBodies/LocalBodies";
    const SLDUtils_Bytes anEntry = myStorage->GetEntry (aName);
    if (anEntry.empty()) {
        return aBodies;
    }
    SLDUtils_ParasolidExtractorCursor aCursor (anEntry);
    aCursor.Skip (4);
    while (!aCursor.IsEmpty()) {
        // The record's header: 3 bytes, a name of k 16-bit characters with
        // 1 byte before and 4 after it, then 26 bytes.
        aCursor.Skip (3);
        const size_t aLength = aCursor.Byte();
        aCursor.Skip (1 + 2 * aLength + 4 + 26);
        SLDUtils_Bytes aBody;
        // Chunks up to 8 zero bytes; a chunk of size 0 is no data here.
        do {
            aCursor.Chunk (aBody, myStorage->Budget(), aName);
            if (aCursor.Size() < 8) {
                throw BaseError_UnexpectedFormat ("SolidWorks");
            }
        } while (!std::all_of (aCursor.Next(), aCursor.Next() + 8, [] (unsigned char theByte) { return theByte == 0; }));
        aCursor.Skip (8);
        aBodies.push_back (std::move (aBody));
    }
    return aBodies;
}

std::shared_ptr<ParaBase_Model> SLDUtils_ParasolidExtractor::ExtractModel (const SLD_ReaderParameters& theParameters, int theConfigurationId,
                                                                          std::string* theReason)
{
    const unsigned long anId = theConfigurationId == -1 ? SLDRM_ParserHelper::GetActualConfigurationID (myStorage)
                                                        : static_cast<unsigned long> (theConfigurationId);
    std::string         aReason;
    // Broken data of the part are a part without geometry, not a failed
    // import.
    try {
        const std::string aName = "Contents/Config-" + std::to_string (anId) + "-Partition";
        const SLDUtils_Bytes aPartition = ExtractOne (anId);
        if (aPartition.empty()) {
            aReason = "it holds no body stream \"" + aName + "\"";
        } else {
            const std::shared_ptr<ParaBase_Model> aModel = SLDUtils_ParasolidExtractorRead (aPartition, theParameters);
            if (aModel) {
                for (const SLDUtils_Bytes& aBody : ExtractExternalBodies (anId)) {
                    const std::shared_ptr<ParaBase_Model> aBodyModel = SLDUtils_ParasolidExtractorRead (aBody, theParameters);
                    if (aBodyModel) {
                        ParaBase_Helper::MoveModel (*aBodyModel, *aModel);
                    }
                }
                return aModel;
            }
            aReason = "the XT data of its body stream \"" + aName + "\" cannot be read";
        }
    } catch (const std::length_error& theError) {
        // past the file's decompression budget: the user must learn why the part is empty
        aReason = std::string (theError.what()) + "; the part's geometry is left out";
        VELTO_LOG_WARNING (aReason);
    } catch (const std::exception& theError) {
        aReason = std::string ("its body data are damaged (") + theError.what() + ")";
    } catch (const Base_Exception& theError) {
        aReason = "its body data are damaged (" + std::string (theError.What().ToUTF8().Data()) + ")";
    } catch (const Standard_Failure& theFailure) {
        aReason = std::string ("its body data are damaged (") + theFailure.GetMessageString() + ")";
    }
    if (theReason) {
        *theReason = aReason;
    }
    return std::shared_ptr<ParaBase_Model>();
}

} // namespace internal
} // namespace velto
