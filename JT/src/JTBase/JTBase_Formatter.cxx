/*
 * Turns a model into a JT byte stream, writing the table of contents twice: first to reserve its
 * room, then, once the segments have filled in offsets, lengths and types by index, over the same
 * place with the final values. Each segment is either copied raw from its source file or encoded
 * by its driver into a buffer, compressed if its type allows, and framed with a header. Failures
 * below travel as exceptions up to Format, which logs them and returns false. DeriveSegmentIds is
 * a separate step that belongs before Format, because it changes the IDs that the header, table
 * and segments carry.
 */
#include <JTBase_Formatter.hxx>

#include <JTBase_Compressor.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_Helper.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_Parser.hxx>
#include <JTBase_StreamOwner.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_LSG.hxx>
#include <JTE_EndOfElements.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTE_UserDefinedPropertyAtomElement.hxx>
#include <JT_Writer_Private.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <Base_Settings.hxx>

#include <boost/filesystem.hpp>
#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_pipeline.h>

#include <atomic>
#include <climits>
#include <mutex>
#include <string>
#include <cstring>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! One segment in flight through the pipeline.
struct JTBase_Formatter_Token
{
    opencascade::handle<JTBase_DataSegment> Segment;
    // Number of the TOC entry this segment fills; no two tokens share one, so the parallel stage
    // needs no lock on the table.
    unsigned int                            Index = 0;
    // Encoded segment, held here until its turn to go to the output comes.
    std::ostringstream                      Bytes;
};

// Versions from 1000 up all count as major 10, so 1002 and 1004 match; below that the hundreds
// decide, 905 giving 9.
int JTBase_Formatter_Major (int theVersion)
{
    return theVersion >= 1000 ? 10 : theVersion / 100;
}

} // namespace

// Starts little-endian with version 0 and no model; Format or SetFormatData has to set the real
// values before anything that depends on the version is written.
JTBase_Formatter::JTBase_Formatter() : myModel (nullptr), myVersion (0), myStart (0)
{
    JTBase_Helper::InitStatic();
    myDataFormatter.SetEndianness (false);
}

const opencascade::handle<JTBase_DataSegmentWMDriverTable>& JTBase_Formatter::DSDriverTable()
{
    return JT_Writer_Private::GetDSWMDriverTable();
}

const opencascade::handle<JTBase_ElementWMDriverTable>& JTBase_Formatter::EDriverTable()
{
    return JT_Writer_Private::GetEWMDriverTable();
}

// Works in three steps: encode every segment that will not be copied, hash each content into a new
// ID, then carry the new IDs into the LSG's late-loaded atoms and the header. The hash input
// contains no old ID of the segment itself, which is what makes the result repeatable.
void JTBase_Formatter::DeriveSegmentIds (JTBase_Model& theModel, const std::string& theName)
{
    const opencascade::handle<JTDS_LSG> anLSG = theModel.LSG();
    std::vector<opencascade::handle<JTBase_DataSegment>> aSegments;
    for (JTBase_Model::EntityTable::Iterator anIt (theModel.Entities()); anIt.More(); anIt.Next()) {
        const opencascade::handle<JTBase_DataSegment>& aSegment = anIt.Value();
        // A segment copied from the file it was read from keeps its bytes,
        // the ID they hold among them.
        if (!aSegment.IsNull() && aSegment != anLSG && (!aSegment->SourceLocation().Owner || aSegment->IsModified())) {
            // The LSG stays out of this list because its ID is built last, from the IDs given to
            // these segments.
            aSegments.push_back (aSegment);
        }
    }
    // Each segment's content as written, uncompressed: what it holds, in
    // this file's version and byte order. The segments name nothing of each
    // other; only the LSG names them.
    std::vector<std::string> aContents (aSegments.size());
    const opencascade::handle<JTBase_DataSegmentWMDriverTable>& aTable = DSDriverTable();
    auto aPaste = [&] (size_t i) {
        // A formatter of its own per call keeps parallel calls from sharing state; each result
        // goes to its own slot of aContents, so that needs no lock either.
        JTBase_Formatter aFormatter;
        aFormatter.SetFormatData (theModel.Header()->FormatData);
        const opencascade::handle<JTBase_DataSegment>& aSegment = aSegments[i];
        const opencascade::handle<JTBase_DataSegmentWMDriver> aDriver = aTable->Find (aSegment->TypeId());
        // Stops here instead of hashing empty content, which would give an unreadable segment an
        // ID that stands for nothing.
        if ((!aSegment->IsLoaded() && !aSegment->Load()) || aDriver.IsNull()) {
            throw JTBase_WriteError ("data segment " + aSegment->SegmentId().ToString() + " cannot be written");
        }
        std::ostringstream aContent;
        aDriver->Paste (aSegment, aFormatter, aContent);
        aContents[i] = aContent.str();
    };
    if (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true) && aSegments.size() > 1) {
        std::mutex  anErrorMutex;
        std::string anError;
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aSegments.size()), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                try {
                    aPaste (i);
                } catch (const std::exception& theError) {
                    // Caught per segment, so the rest of the range is still processed; when
                    // several fail, the message stored last is the one raised.
                    std::lock_guard<std::mutex> aLock (anErrorMutex);
                    anError = theError.what();
                }
            }
        });
        if (!anError.empty()) {
            throw JTBase_WriteError (anError);
        }
    } else {
        for (size_t i = 0; i < aSegments.size(); ++i) {
            aPaste (i);
        }
    }
    // Two segments of one content (two parts of one mesh) are told apart by
    // how many came before.
    const boost::uuids::name_generator_sha1 aFileNames (boost::uuids::nil_uuid());
    // The file name is hashed first and the result serves as namespace for every segment, so equal
    // content under two file names gets different IDs.
    const boost::uuids::name_generator_sha1 aGenerator (aFileNames (theName));
    std::unordered_map<JTBase_GUID, JTBase_GUID, JTBase_GUIDHasher> aNewIds;
    std::unordered_map<std::string, int>                           aSeen;
    std::string                                                    anLSGKey = theName;
    for (size_t i = 0; i < aSegments.size(); ++i) {
        // For type 7 and content C the key is "7:0:C", and a second segment of the same content
        // gets "7:1:C". The count runs over the content alone, in table order, so changing the
        // order of equal segments swaps their IDs.
        std::string aKey = std::to_string (aSegments[i]->TypeId()) + ":" + std::to_string (aSeen[aContents[i]]++) + ":";
        aKey += aContents[i];
        // Releases this copy at once, since contents can be large; aSeen still keeps one copy of
        // each distinct content as its key.
        std::string().swap (aContents[i]);
        const boost::uuids::uuid anId = aGenerator (aKey);
        const JTBase_GUID        aGuid = JTBase_GUID::FromBytes (anId.data);
        // The old ID has to be recorded before SetSegmentId replaces it, as the atoms below are
        // matched by it.
        aNewIds.emplace (aSegments[i]->SegmentId(), aGuid);
        aSegments[i]->SetSegmentId (aGuid);
        // The LSG key becomes the file name followed by every new ID in order, so a change in any
        // of these segments changes the LSG's ID as well.
        anLSGKey += ":" + aGuid.ToString();
    }
    if (!anLSG.IsNull()) {
        for (const opencascade::handle<JTBase_Element>& anAtom : anLSG->PropertyAtoms) {
            if (JTE_LateLoadedPropertyAtomElement* aLateLoaded = dynamic_cast<JTE_LateLoadedPropertyAtomElement*> (anAtom.get())) {
                const auto aFound = aNewIds.find (aLateLoaded->SegmentId);
                // An atom that names a segment outside the list, such as one to be copied, is not
                // found and keeps its ID.
                if (aFound != aNewIds.end()) {
                    aLateLoaded->SegmentId = aFound->second;
                }
            }
        }
        if (!anLSG->SourceLocation().Owner || anLSG->IsModified()) {
            const boost::uuids::uuid anId = aGenerator (anLSGKey);
            anLSG->SetSegmentId (JTBase_GUID::FromBytes (anId.data));
            // FormatHeader writes this field, not the LSG's own ID, so the two must be changed
            // together.
            theModel.Header()->LSGSegmentId = anLSG->SegmentId();
        }
    }
    // Comes last, when every segment holds its final ID.
    theModel.ReindexSegments();
}

bool JTBase_Formatter::Format (const JTBase_Model& theModel, std::ostream& theStream)
{
    // Borrowed, not owned. FormatHeader and FormatDataSegments read through it, so neither can be
    // called before this is set.
    myModel   = &theModel;
    myVersion = theModel.Header()->Version();
    myTOC.assign (static_cast<size_t> (std::max (theModel.NbDataSegments(), 0)), JTBase_TOCEntry());
    size_t aK = 0;
    for (JTBase_Model::EntityTable::Iterator anIt (theModel.Entities()); anIt.More(); anIt.Next()) {
        const opencascade::handle<JTBase_DataSegment>& aSegment = anIt.Value();
        // Null slots take no entry. FormatDataSegments numbers the segments by the same rule,
        // which is what keeps entry and segment together; the size test guards against more
        // segments than the model counted.
        if (aSegment.IsNull() || aK >= myTOC.size()) {
            continue;
        }
        myTOC[aK].SegmentId  = aSegment->SegmentId();
        // The type sits in the top byte: type 7 gives 0x07000000.
        myTOC[aK].Attributes = static_cast<unsigned int> (aSegment->TypeId()) << 24;
        ++aK;
    }
    if (!theStream.good()) {
        return false;
    }
    // Offsets count from here, not from the start of the stream, so a model can be written behind
    // other data. The stream must be seekable, as the table is rewritten later.
    myStart = theStream.tellp();
    if (myStart < 0) {
        VELTO_LOG_ERROR ("Failed to write JT data: the output stream cannot tell its position");
        return false;
    }
    try {
        if (!FormatHeader (theStream)) {
            return false;
        }
        const std::streamoff aTOCPosition = theStream.tellp();
        // This first table holds zero offsets and lengths. Its entries have a fixed size for a
        // given version, so the second pass covers exactly the same bytes.
        if (!FormatTOC (theStream) || !FormatDataSegments (theStream)) {
            return false;
        }
        const std::streamoff anEnd = theStream.tellp();
        theStream.seekp (aTOCPosition);
        const bool isWritten = FormatTOC (theStream);
        // Returns to the end, so that a caller who goes on writing does not overwrite the first
        // segment.
        theStream.seekp (anEnd);
        // Writes of single segments are not checked one by one; a stream that failed earlier keeps
        // its error state and is noticed here.
        if (!theStream.good()) {
            VELTO_LOG_ERROR ("Failed to write JT data: the output stream failed");
            return false;
        }
        return isWritten;
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Failed to write JT data: " << anError.what());
        return false;
    }
}

bool JTBase_Formatter::Format (const JTBase_Model& theModel, const TCollection_ExtendedString& theFileName)
{
    TCollection_ExtendedString aDirectory;
    JTBase_Parser::DirName (theFileName, aDirectory);
    if (!aDirectory.IsEmpty()) {
        const boost::filesystem::path aPath = Base_BoostHelper::ToBoostPath (aDirectory);
        boost::system::error_code     anError;
        // With an error code passed in, a failed check does not throw but counts as "no folder",
        // and the attempt to create it then reports the reason.
        if (!boost::filesystem::is_directory (aPath, anError)) {
            // one missing level is made, never a chain of them
            if (!boost::filesystem::create_directory (aPath, anError) || anError) {
                VELTO_LOG_ERROR ("Could not create the folder " << JTBase_Tools::ToUTF8 (aDirectory) << ": " << anError.message());
                return false;
            }
        }
    }
    Base_OFStream aFile ((Base_UTF16String (theFileName)));
    if (!aFile.IsOpen()) {
        VELTO_LOG_ERROR ("Could not open " << JTBase_Tools::ToUTF8 (theFileName) << " for writing");
        return false;
    }
    // Flushed before the test, since buffered bytes may fail only when they are handed to the
    // system.
    return Format (theModel, aFile.Stream()) && aFile.Stream().flush().good();
}

bool JTBase_Formatter::FormatHeader (std::ostream& theStream)
{
    const JTBase_FileHeader& aHeader = *myModel->Header();
    // Sets the byte order for everything after it, the table and segments included, so the header
    // must come first.
    myDataFormatter.SetEndianness (aHeader.FormatData.ByteOrder == 1);
    // Only 80 of the 81 characters go out; the last is the terminating null.
    if (!theStream.write (aHeader.VersionText, 80)) {
        return false;
    }
    myDataFormatter.Format (aHeader.FormatData.ByteOrder, theStream);
    myDataFormatter.Format (static_cast<int> (aHeader.EmptyField), theStream);
    // The table follows this offset field and the 16-byte LSG ID. With 80 bytes of text, 1 of byte
    // order and 4 of the empty field the position is 85, so the table starts at 85 + 8 + 16 = 109
    // from version 1000 on and at 85 + 4 + 16 = 105 before. The header's own TOCOffset is not
    // used.
    const std::streamoff aPosition = theStream.tellp() - myStart;
    if (myVersion > 999) {
        myDataFormatter.Format (static_cast<long> (aPosition + 24), theStream);
    } else {
        myDataFormatter.Format (static_cast<int> (aPosition + 20), theStream);
    }
    myDataFormatter.Format (aHeader.LSGSegmentId, theStream);
    return true;
}

// Runs twice per file, so the bytes it writes may depend in number only on the version and the
// entry count, never on the values.
bool JTBase_Formatter::FormatTOC (std::ostream& theStream)
{
    myDataFormatter.Format (static_cast<int> (myTOC.size()), theStream);
    for (const JTBase_TOCEntry& anEntry : myTOC) {
        myDataFormatter.Format (anEntry.SegmentId, theStream);
        if (myVersion > 999) {
            myDataFormatter.Format (static_cast<long> (anEntry.Offset), theStream);
        } else {
            // The mask drops nothing at these versions, because SetOffset has already refused
            // offsets above INT_MAX.
            myDataFormatter.Format (static_cast<int> (anEntry.Offset & 0xffffffffu), theStream);
        }
        myDataFormatter.Format (static_cast<int> (anEntry.Length), theStream);
        myDataFormatter.Format (static_cast<int> (anEntry.Attributes), theStream);
    }
    return true;
}

void JTBase_Formatter::SetOffset (unsigned int theIndex, std::streamoff thePosition)
{
    const int64_t anOffset = static_cast<int64_t> (thePosition - myStart);
    // An offset of 2147483647 still passes for version 905 and 2147483648 raises; from version
    // 1000 on the field is wide enough and the test is skipped.
    if (myVersion < 1000 && anOffset > INT_MAX) {
        throw JTBase_WriteError ("the file passes 2 GiB, more than the 32-bit offsets of version "
                                 + std::to_string (myVersion) + " can address");
    }
    myTOC[theIndex].Offset = static_cast<uint64_t> (anOffset);
}

bool JTBase_Formatter::FormatDataSegments (std::ostream& theStream)
{
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    const bool isConcurrent = aSettings->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    // A zero or negative setting is raised to 1, as the pipeline needs at least one token to move.
    const int  aFactor      = std::max (1, aSettings->IntValue (Base_Settings::JT_TokenFactor, 2048));
    const opencascade::handle<JTBase_DataSegmentWMDriverTable>& aTable = DSDriverTable();

    const JTBase_Model::EntityTable& aSegments = myModel->Entities();
    if (!isConcurrent) {
        unsigned int anIndex = 0;
        for (JTBase_Model::EntityTable::Iterator anIt (aSegments); anIt.More(); anIt.Next()) {
            const opencascade::handle<JTBase_DataSegment>& aSegment = anIt.Value();
            if (aSegment.IsNull()) {
                continue;
            }
            // The offset is taken before the segment is written, while the stream still stands at
            // its first byte.
            SetOffset (anIndex, theStream.tellp());
            FormatDataSegment (aSegment, aTable->Find (aSegment->TypeId()), theStream, anIndex);
            ++anIndex;
        }
        return true;
    }

    // Limits how many encoded segments may wait in memory: with the default of 2048 and 8 threads,
    // 16384. Both factors are widened first, so the product is not computed in int.
    const size_t aTokens = static_cast<size_t> (aFactor) * static_cast<size_t> (std::max (1, tbb::info::default_concurrency()));
    int          aNext   = 1; // slot 0 holds no segment
    unsigned int anIndex = 0;
    const int    anEnd   = aSegments.Length();
    // nothing leaves a stage by an exception (tokens in flight would be
    // lost): the first failure is kept and ends the input
    std::mutex        anErrorMutex;
    std::string       anError;
    std::atomic<bool> isFailed (false);
    auto aFail = [&] (const std::string& theMessage) {
        std::lock_guard<std::mutex> aLock (anErrorMutex);
        // The exchange lets just the first failure store its message; later ones are dropped.
        if (!isFailed.exchange (true)) {
            anError = theMessage;
        }
    };
    // A serial stage hands out segments, a parallel one encodes them, and a serial one writes them
    // in the order they were handed out. aNext and anIndex are touched by the first stage alone
    // and theStream by the last alone, so none of them needs a lock.
    tbb::parallel_pipeline (
        aTokens,
        tbb::make_filter<void, JTBase_Formatter_Token*> (
            tbb::filter_mode::serial_in_order,
            [&] (tbb::flow_control& theControl) -> JTBase_Formatter_Token* {
                while (aNext < anEnd && aSegments.Value (aNext).IsNull()) {
                    ++aNext;
                }
                if (aNext >= anEnd || isFailed.load()) {
                    theControl.stop();
                    return nullptr;
                }
                // Owned by no one while it moves between stages; the last stage takes it over and
                // deletes it.
                JTBase_Formatter_Token* aToken = new JTBase_Formatter_Token();
                aToken->Segment = aSegments.Value (aNext++);
                aToken->Index   = anIndex++;
                return aToken;
            })
            & tbb::make_filter<JTBase_Formatter_Token*, JTBase_Formatter_Token*> (
                tbb::filter_mode::parallel,
                [&] (JTBase_Formatter_Token* theToken) -> JTBase_Formatter_Token* {
                    if (isFailed.load()) {
                        // Passed on even after a failure, because only the last stage frees
                        // tokens.
                        return theToken;
                    }
                    try {
                        // Runs on several threads over this one formatter. That holds because the
                        // version and data formatter are only read here and the table is written
                        // at this token's index without being resized.
                        FormatDataSegment (theToken->Segment, aTable->Find (theToken->Segment->TypeId()), theToken->Bytes, theToken->Index);
                    } catch (const std::exception& theError) {
                        aFail (theError.what());
                    }
                    return theToken;
                })
            & tbb::make_filter<JTBase_Formatter_Token*, void> (
                tbb::filter_mode::serial_in_order,
                [&] (JTBase_Formatter_Token* theToken) {
                    std::unique_ptr<JTBase_Formatter_Token> aGuard (theToken);
                    if (isFailed.load()) {
                        return;
                    }
                    try {
                        // The position is right only because every earlier segment has been
                        // written by now, which the in-order stage guarantees.
                        SetOffset (theToken->Index, theStream.tellp());
                    } catch (const std::exception& theError) {
                        aFail (theError.what());
                        return;
                    }
                    const std::string aBytes = theToken->Bytes.str();
                    theStream.write (aBytes.data(), static_cast<std::streamsize> (aBytes.size()));
                }));
    // All stages have ended, so the message can be read without the lock; raising it here puts it
    // on the caller's thread, where Format catches it.
    if (isFailed.load()) {
        throw JTBase_WriteError (anError);
    }
    return true;
}

// False means "not copied" and is no error: nothing has been written and no entry changed by then,
// so FormatDataSegment can go on and encode the segment.
bool JTBase_Formatter::CopySegment (const opencascade::handle<JTBase_DataSegment>& theSegment, std::ostream& theStream, unsigned int theIndex)
{
    const JTBase_DataSegment::LLData& aSource = theSegment->SourceLocation();
    if (!aSource.Owner || theSegment->IsModified()) {
        return false;
    }
    const JTBase_FileHeader::FormatDataType aFormat = aSource.Owner->FormatData();
    // The raw bytes hold numbers in the source's byte order and a compression chosen by major
    // version. A segment from a 1002 file can go into a 1004 file as it is, while one from a 905
    // file is encoded anew.
    if (JTBase_Formatter_Major (aFormat.Version) != JTBase_Formatter_Major (myVersion)
        || aFormat.IsBigEndian() != myDataFormatter.IsBigEndian()) {
        return false;
    }
    JTBase_StreamOwnerReference aReference (*aSource.Owner);
    if (!aReference.IsTaken()) {
        return false;
    }
    std::vector<char> aBytes (aSource.Length, '\0');
    // Anything shorter than the 24-byte segment header is refused, which also keeps the read of
    // the type below within the buffer.
    if (aSource.Length < 24 || !aSource.Owner->Stream().LoadDataSegment (aSource.Offset, aSource.Length, aBytes.data())) {
        return false;
    }
    // the TOC names the type the copied header carries
    int aType = 0;
    // The header starts with the 16-byte ID, so the type lies at byte 16. A big-endian type 7 is
    // stored as 00 00 00 07, loads as 0x07000000 on a little-endian host and becomes 7 after the
    // swap.
    std::memcpy (&aType, aBytes.data() + 16, sizeof (aType));
    if (aFormat.IsBigEndian()) {
        aType = static_cast<int> (__builtin_bswap32 (static_cast<unsigned int> (aType)));
    }
    myTOC[theIndex].Attributes = static_cast<unsigned int> (aType) << 24;
    myTOC[theIndex].Length     = aSource.Length;
    theStream.write (aBytes.data(), static_cast<std::streamsize> (aBytes.size()));
    return true;
}

// Tries the raw copy first and encodes only when that declines. theStream may be the file itself
// or a token's buffer, so nothing here may rely on its position; the offset is the caller's task.
bool JTBase_Formatter::FormatDataSegment (const opencascade::handle<JTBase_DataSegment>&         theSegment,
                                          const opencascade::handle<JTBase_DataSegmentWMDriver>& theDriver,
                                          std::ostream&                                          theStream,
                                          unsigned int                                           theIndex)
{
    if (CopySegment (theSegment, theStream, theIndex)) {
        return true;
    }
    const std::string anId = theSegment->SegmentId().ToString();
    if (!theSegment->IsLoaded() && !theSegment->Load()) {
        throw JTBase_WriteError ("data segment " + anId + " could not be read from its file");
    }
    if (theDriver.IsNull()) {
        throw JTBase_WriteError ("no writer for data segment " + anId + " of type " + std::to_string (theSegment->TypeId()));
    }
    // Encoded into a buffer first, because the header in front of the content carries the final
    // length, known only after compression.
    std::ostringstream aContent;
    theDriver->Paste (theSegment, *this, aContent);
    std::string       aPayload   = aContent.str();
    const bool        isCompressed = theSegment->IsCompressionSupported();
    int               anAlgorithm  = 0;
    if (isCompressed) {
        // Zlib below version 1000, LZMA from there on; CopySegment's comparison of major versions
        // relies on this split.
        anAlgorithm = myVersion < 1000 ? JTBase_CompressionLibType_Zlib : JTBase_CompressionLibType_LZMA;
        std::string aCompressed;
        if (!JTBase_Compressor::Deflate (aPayload, static_cast<JTBase_CompressionLibType> (anAlgorithm), aCompressed)) {
            throw JTBase_WriteError ("data segment " + anId + " could not be compressed");
        }
        aPayload.swap (aCompressed);
    }
    // 24 is the ID (16), type (4) and length (4); 9 is the algorithm as an int (4), the compressed
    // length (4) and the algorithm as a byte (1). A payload of 991 compressed bytes gives 1024.
    const uint64_t aLength = static_cast<uint64_t> (aPayload.size()) + 24 + (isCompressed ? 9 : 0);
    if (aLength > INT_MAX) {
        throw JTBase_WriteError ("data segment " + anId + " is larger than a segment can be (2 GiB)");
    }
    myTOC[theIndex].Length     = static_cast<unsigned int> (aLength);
    myTOC[theIndex].Attributes = static_cast<unsigned int> (theSegment->TypeId()) << 24;
    myDataFormatter.Format (theSegment->SegmentId(), theStream);
    myDataFormatter.Format (theSegment->TypeId(), theStream);
    myDataFormatter.Format (static_cast<int> (aLength), theStream);
    if (isCompressed) {
        myDataFormatter.Format (anAlgorithm, theStream);
        // The stored length includes the algorithm byte that follows it, so 991 compressed bytes
        // are recorded as 992.
        myDataFormatter.Format (static_cast<int> (aPayload.size() + 1), theStream);
        myDataFormatter.Format (static_cast<unsigned char> (anAlgorithm), theStream);
    }
    JTBase_DataFormatter::DoFormatBuffer (aPayload.data(), aPayload.size(), theStream);
    return true;
}

// Collects type, base type and content in a buffer, then writes the length and the buffer. It
// changes no member, so several pipeline threads can use it at once, each with its own stream.
bool JTBase_Formatter::FormatElement (const opencascade::handle<JTBase_Element>& theElement, std::ostream& theStream) const
{
    if (theElement.IsNull()) {
        throw JTBase_WriteError ("an empty element in a segment");
    }
    theElement->Check();
    // read back as well as written: the content goes over from its own
    // buffer, as a copy would double a large mesh element at its peak
    std::stringstream  aContent;
    const JTBase_GUID& aType = theElement->TypeId();
    myDataFormatter.Format (aType, aContent);
    // The end marker consists of its type ID alone, without base type or content, so it takes 4
    // bytes of length and 16 of ID.
    if (aType != JTE_EndOfElements::GetTypeId()) {
        myDataFormatter.Format (static_cast<unsigned char> (theElement->BaseType()), aContent);
        const opencascade::handle<JTBase_ElementWMDriver> aDriver = EDriverTable()->Find (aType);
        if (!aDriver.IsNull()) {
            aDriver->Paste (theElement, *this, aContent);
        } else if (const JTE_UserDefinedPropertyAtomElement* anAtom = dynamic_cast<const JTE_UserDefinedPropertyAtomElement*> (theElement.get())) {
            // Reached only when the table has no driver for the type; such an atom writes its own
            // content.
            anAtom->Format (*this, aContent);
        } else {
            // an element read without a writer would come back empty
            throw JTBase_WriteError ("no writer for the element of type " + aType.ToString() + " (object id "
                                     + std::to_string (theElement->ObjectId()) + ")");
        }
    }
    // Counts the type ID, the base type and the content, but not the four bytes of the length
    // itself.
    const std::streamoff aSize = aContent.tellp();
    if (aSize > static_cast<std::streamoff> (INT_MAX)) {
        throw JTBase_WriteError ("an element larger than 2 GiB");
    }
    myDataFormatter.Format (static_cast<int> (aSize), theStream);
    // Inserting an empty buffer would set the fail bit of theStream and make the whole write look
    // failed.
    if (aSize > 0) {
        theStream << aContent.rdbuf();
    }
    return true;
}

} // namespace internal
} // namespace velto
