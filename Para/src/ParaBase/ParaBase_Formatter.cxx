/*
 * Turns a model into a transmit file in two passes over its nodes. Plan finds the writer and type
 * code of each class met and the slot where a code first appears, and judges whether the target
 * could read the nodes back. Then the header, the file data and the node records go out, with the
 * plan only read. FormatFileData creates the data formatter that the node records are formatted
 * with, so it has to run before FormatEntities. In concurrent mode batches of nodes are formatted
 * side by side into buffers of their own, and the buffers reach the stream one at a time in slot
 * order.
 */
#include <ParaBase_Formatter.hxx>

#include <Base_Settings.hxx>
#include <Base_StreamBuffer.hxx>
#include <ParaBase_NeutralBinaryDataFormatter.hxx>
#include <ParaBase_Parser.hxx>
#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaBase_TextDataFormatter.hxx>
#include <ParaMSchema.hxx>

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_reduce.h>
#include <tbb/parallel_pipeline.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

const char* const THE_FORMATTER_BANNER_1 =
    "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n";
const char* const THE_FORMATTER_BANNER_2 =
    "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************\n";
const char* const THE_FORMATTER_BANNER_END =
    "**END_OF_HEADER*****************************************************************\n";

// Counts slots, not nodes, so a batch whose slots are all skipped has an empty buffer. The serial
// path uses the same number as the distance between two looks at the cancel status.
const size_t THE_FORMATTER_BATCH = 400;

// Plan and the writing both pass through this test, so they agree on which nodes exist. The null
// test has to come first because the second one dereferences the handle.
bool ParaBase_Formatter_IsSkipped (const opencascade::handle<ParaBase_Entity>& theNode)
{
    return theNode.IsNull() || ParaBase::DataFormatter::IsLeftOut (*theNode);
}

//! Calls theVisit (slot, node, class, whether the class differs from that of
//! the node before) for every node of the slots that is written. Files hold
//! runs of nodes of one class, so a class is looked up once per run.
template <typename Visit>
void ParaBase_Formatter_EachNode (const ParaBase_Model::EntityTable& theNodes, int theFirst, int theLast, Visit&& theVisit)
{
    // Starts at null, so the first written node of a range begins a run wherever the range starts.
    // Skipped slots leave it unchanged and do not end a run: PLANE, null, PLANE, TORUS passes
    // true, nothing, false, true.
    const Standard_Type* aPrevious = nullptr;
    for (int i = theFirst; i < theLast; ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = theNodes.Value (i);
        if (ParaBase_Formatter_IsSkipped (aNode)) {
            continue;
        }
        const Standard_Type* aType = aNode->DynamicType().get();
        theVisit (i, aNode, aType, aType != aPrevious);
        aPrevious = aType;
    }
}

//! Up to 400 consecutive slots of the node vector and the buffer their nodes
//! are written into.
struct ParaBase_Formatter_Batch
{
    int               First = 0;
    int               Last  = 0; //!< one past the last slot
    Base_StreamBuffer Buffer;
};

} // namespace

//! Writes one node: its type code, at the first node of a type the embedded
//! schema entry, then its record.
struct ParaBase_Formatter::NodeWriter
{
    const ParaBase_Formatter& Formatter;
    int                       Version;

    // The order of the three parts is the layout of the file: type code, schema entry if this is
    // the first node of the code, record. It touches no shared state but the formatter and the
    // driver, both through const access, and appends to the caller's buffer.
    void Write (const opencascade::handle<ParaBase_Entity>& theNode, const ParaBase_WMDriver& theDriver, int theCode,
                bool theIsFirst, Base_StreamBuffer& theBuffer) const
    {
        const ParaBase::DataFormatter& aFormatter = *Formatter.myFormatter;
        aFormatter.FormatInt16 (theCode, theBuffer);
        if (theIsFirst) {
            // A type that matches the base schema at this version gets the single byte 255 in
            // place of a list of differences. Otherwise the list starts with a byte holding its
            // field count.
            if (theDriver.MatchBaseSchema (Version)) {
                aFormatter.FormatByte (255, theBuffer);
            } else {
                ParaBase_SchemaFieldDiffList aDiffs;
                theDriver.SchemaFields (Version, aDiffs);
                Formatter.FormatEmbeddedTypes (aDiffs, theBuffer);
            }
        }
        theDriver.Paste (theNode, aFormatter, theBuffer, Version);
    }
};

// The driver table is kept by reference and has to outlive the formatter. The -1 is neither of the
// two file forms.
ParaBase_Formatter::ParaBase_Formatter (DriverTable& theDrivers) : myDrivers (theDrivers), myFileFormat (-1) {}

// Defined here, where the data formatter is a complete type; the header only declares it ahead,
// and the unique_ptr needs the full type to delete it.
ParaBase_Formatter::~ParaBase_Formatter() {}

int ParaBase_Formatter::MaxSupportedSchemaId()
{
    return ParaMSchema::MaxSchemaFromFile();
}

// Schema ids carry the major version in their thousands, so the integer division drops the rest:
// 31100 / 1000 = 31.
int ParaBase_Formatter::MaxSupportedKernelVersion()
{
    return MaxSupportedSchemaId() / 1000;
}

// Passing no plan makes Plan check and throw its findings away, so the formatter's own state stays
// as it was and the call may come before or after Format.
bool ParaBase_Formatter::CanWrite (const ParaBase_Model& theModel, int theVersion) const
{
    return Plan (theModel, theVersion, nullptr);
}

// Works per class, not per node: it collects the classes with their first slots, then looks up and
// checks each class once. A given plan with IsChecking false is filled to the end and the result
// is true; otherwise the walk stops at the first class that fails, which leaves the plan partly
// filled.
bool ParaBase_Formatter::Plan (const ParaBase_Model& theModel, int theVersion, WritePlan* thePlan) const
{
    // The readers that will read the file: the built-in set of the version,
    // else (a version newer than the built-in ones) the newest set, from
    // which the embedded schema takes the fields by name. Without a plan to
    // fill, only the verdict is wanted.
    const bool                         isChecking = thePlan == nullptr || thePlan->IsChecking;
    ParaBase_SchemaDriverTable::SetPtr aReaders;
    ParaBase_SchemaDriverTable&        aTable = ParaBase_SchemaDriverTable::GlobalInstance();
    if (isChecking && theVersion <= ParaMSchema::MaxSchemaFromFile()) {
        aTable.FindOrCreateDriver (theVersion, aReaders);
    } else if (isChecking) {
        aReaders = aTable.LatestSupportedDriver();
    }
    // Takes the entries when the caller gave no plan, so the code below needs no null test.
    WritePlan                          aLocal;
    WritePlan&                         aPlan  = thePlan ? *thePlan : aLocal;
    // The classes of the model and the slot of each one's first node. The
    // walk touches every node, so in concurrent mode it runs over ranges of
    // slots at once.
    typedef std::unordered_map<const Standard_Type*, int> FirstSlotMap;
    const ParaBase_Model::EntityTable& aNodes   = theModel.Entities();
    // Adds the classes of one slot range to a map. Both the serial and the concurrent walk use it,
    // so they gather the same result.
    auto                               aCollect = [&aNodes] (int theFirst, int theLast, FirstSlotMap& theMap) {
        ParaBase_Formatter_EachNode (aNodes, theFirst, theLast,
                                     [&theMap] (int theSlot, const opencascade::handle<ParaBase_Entity>&,
                                                const Standard_Type* theType, bool isNewRun) {
                                         if (isNewRun) {
                                             theMap.emplace (theType, theSlot); // slots ascend: the first stays
                                         }
                                     });
    };
    FirstSlotMap aFirstSlots;
    if (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)) {
        aFirstSlots = tbb::parallel_reduce (
            tbb::blocked_range<int> (0, aNodes.Length(), 4096), FirstSlotMap(),
            [&aCollect] (const tbb::blocked_range<int>& theRange, FirstSlotMap theMap) {
                aCollect (theRange.begin(), theRange.end(), theMap);
                return theMap;
            },
            [] (FirstSlotMap theLeft, const FirstSlotMap& theRight) {
                // Joins two partial maps. A class found in both keeps its smaller slot: PLANE at
                // 12 on the left and at 5000 on the right stays at 12, while a TORUS found only on
                // the right at 4200 is added as it is.
                for (const auto& anItem : theRight) {
                    const auto anInserted = theLeft.emplace (anItem);
                    if (!anInserted.second) {
                        anInserted.first->second = std::min (anInserted.first->second, anItem.second);
                    }
                }
                return theLeft;
            });
    } else {
        aCollect (0, aNodes.Length(), aFirstSlots);
    }
    // Classes in the order of their first nodes, as a walk of the slots
    // meets them.
    std::vector<std::pair<int, const Standard_Type*> > anOrder;
    // The map has no fixed order, but two classes may share a type code, and then the one met
    // first must claim the code's first slot. Sorting pairs by slot restores that order; a slot
    // holds one node, so two slots never tie and the pointers do not influence the result.
    anOrder.reserve (aFirstSlots.size());
    for (const auto& anItem : aFirstSlots) {
        anOrder.emplace_back (anItem.second, anItem.first);
    }
    std::sort (anOrder.begin(), anOrder.end());
    for (const auto& aClass : anOrder) {
        const int                                  i     = aClass.first;
        const opencascade::handle<Standard_Type>& aType = aNodes.Value (i)->DynamicType();
        if (aPlan.Classes.find (aType.get()) != aPlan.Classes.end()) {
            continue;
        }
        ClassEntry anEntry;
        bool       isOk = false;
        if (myDrivers.Find (aType, anEntry.Driver) && !anEntry.Driver.IsNull()) {
            // The code depends on the target version, and -1 means that the version has no code
            // for the type.
            anEntry.Code = anEntry.Driver->TypeId (theVersion);
            boost::intrusive_ptr<ParaBase_RMDriver> aReader;
            if (!isChecking) {
                isOk = true;
            } else if (anEntry.Code != -1 && aReaders && aReaders->FindDriver (anEntry.Code, aReader)) {
                // A reader under the same number is not enough: its type name must equal that of
                // the writer's source type, or the target would read the record as another type.
                // When there is no reader set to ask, the branch below accepts a code other than
                // -1.
                isOk = std::strcmp (aReader->TypeName(), anEntry.Driver->SourceType()->Name()) == 0;
            } else if (anEntry.Code != -1 && !aReaders) {
                isOk = true;
            }
            // Slots are met in order: the first slot of a class whose code
            // has not come before is the first node of that code.
            aPlan.FirstSlots.emplace (anEntry.Code, i);
        } else {
            // The entry is stored even without a driver. An unchecked plan then makes
            // FormatEntities leave the nodes of the class out, while a checking one fails just
            // below because isOk is still false.
            anEntry.Driver.Nullify();
        }
        aPlan.Classes.emplace (aType.get(), anEntry);
        if (isChecking && !isOk) {
            return false;
        }
    }
    return true;
}

// The target version is not an argument: it is the FileSchemaId in the model's own header, which
// has to be set before the call. The model stays referenced by the formatter after the call, also
// when the call returns false.
bool ParaBase_Formatter::Format (const std::shared_ptr<ParaBase_Model>& theModel, FileFormat theFormat,
                                 std::ostream& theStream, bool theSkipHeader)
{
    myModel      = theModel;
    myFileFormat = static_cast<int> (theFormat);
    if (!theStream.good() || !myModel || (myFileFormat != FileFormat_Text && myFileFormat != FileFormat_NeutralBinary)) {
        return false;
    }
    // The plan is made before the first byte is written, so a refused model leaves the stream
    // untouched.
    myPlan.reset (new WritePlan());
    myPlan->IsChecking = true;
    if (!Plan (*myModel, myModel->Header()->FileSchemaId, myPlan.get())) {
        myPlan.reset();
        return false;
    }
    // The result needs no test here: a stream that fails during the header stays failed, and
    // FormatFileData reports it through good().
    if (!theSkipHeader) {
        FormatHeader (theStream);
    }
    // The order matters, since FormatFileData creates the formatter for the nodes; if it fails, no
    // node is written.
    const bool isOk = FormatFileData (theStream) && FormatEntities (theStream);
    // The plan holds slots of this model at this version. Dropping it makes a later direct call of
    // FormatEntities gather a fresh one.
    myPlan.reset();
    return isOk;
}

// Needs the model that Format stores. The block is text for both file forms, so it goes through a
// text formatter of its own; myFormatter may not exist yet or may be the binary one.
bool ParaBase_Formatter::FormatHeader (std::ostream& theStream)
{
    const ParaBase::FileHeader& aHeader = *myModel->Header();
    Base_StreamBuffer           aBuffer;
    aBuffer.Append (THE_FORMATTER_BANNER_1, std::strlen (THE_FORMATTER_BANNER_1));
    aBuffer.Append (THE_FORMATTER_BANNER_2, std::strlen (THE_FORMATTER_BANNER_2));
    aBuffer.Append ("**PART1;\n", 9);
    struct Line
    {
        const char*                       Key;
        const TCollection_ExtendedString* Value;
    };
    const Line aLines[] = {
        {"MC=", &aHeader.Machine},
        {"MC_MODEL=", &aHeader.MachineModel},
        {"MC_ID=", &aHeader.MachineId},
        {"OS=", &aHeader.OperatingSystem},
        {"OS_RELEASE=", &aHeader.OperatingSystemRelease},
        {"FRU=", &aHeader.FRU},
        {"APPL=", &aHeader.Application},
        {"SITE=", &aHeader.Site},
        {"USER=", &aHeader.User},
        {"FORMAT=", &aHeader.Format},
        {"GUISE=", &aHeader.Guise},
        {"KEY=", &aHeader.Key},
        {"FILE=", &aHeader.File},
        {"DATE=", &aHeader.Date},
    };
    // A line is written for an empty value too, as in "SITE=;", so the set and order of the keys
    // do not depend on the model.
    for (const Line& aLine : aLines) {
        aBuffer.Append (aLine.Key, std::strlen (aLine.Key));
        aBuffer.Append (*aLine.Value);
        aBuffer.Append (";\n", 2);
    }
    aBuffer.Append ("**PART2;\n", 9);
    aBuffer.Append ("SCH=", 4);
    aBuffer.Append (aHeader.SchemaKey);
    aBuffer.Append (";\n", 2);
    // Large enough for any int: 11 characters of key, at most 11 of number and 2 of ending make
    // 24.
    char aSize[64];
    const int aLength = std::snprintf (aSize, sizeof (aSize), "USFLD_SIZE=%d;\n", aHeader.UserFieldSize);
    aBuffer.Append (aSize, static_cast<size_t> (aLength));
    aBuffer.Append ("**PART3;\n", 9);
    aBuffer.Append (THE_FORMATTER_BANNER_END, std::strlen (THE_FORMATTER_BANNER_END));
    ParaBase::TextDataFormatter aLines80;
    aLines80.Format (theStream, aBuffer);
    return true;
}

// Writes into a buffer first and sends it to the stream in one go at the end. A new formatter
// replaces that of an earlier file, so the form always matches myFileFormat.
bool ParaBase_Formatter::FormatFileData (std::ostream& theStream)
{
    const ParaBase::FileHeader& aHeader = *myModel->Header();
    Base_StreamBuffer           aBuffer;
    if (myFileFormat == FileFormat_Text) {
        myFormatter.reset (new ParaBase::TextDataFormatter());
        aBuffer.Append ('T');
    } else if (myFileFormat == FileFormat_NeutralBinary) {
        myFormatter.reset (new ParaBase::NeutralBinaryDataFormatter());
        // The length is given because the text holds null bytes, at which strlen would stop after
        // 2.
        aBuffer.Append ("PS\0\0", 4);
    } else {
        return false;
    }
    char aText[160];
    // The three numbers run together with fixed widths for minor and build: version 12, 0, 0 gives
    // 1200000 and 31, 1, 5 gives 3101005.
    int  aLength = std::snprintf (aText, sizeof (aText), ": TRANSMIT FILE created by modeller version %d%02d%03d",
                                  aHeader.MajorVersion, aHeader.MinorVersion, aHeader.BuildNumber);
    myFormatter->FormatString (aText, 2, static_cast<size_t> (aLength), aBuffer, -1);
    const int aVersion = aHeader.FileSchemaId;
    // Built from the numbers in the header, not from its SchemaKey text, which goes into the text
    // header block alone.
    aLength = std::snprintf (aText, sizeof (aText), "SCH_%d%02d%03d_%d", aHeader.MajorVersion, aHeader.MinorVersion,
                             aHeader.BuildNumber, aVersion);
    // A target newer than the base schema names the base at the end of its key and adds the
    // highest type id. FormatEntities makes the same comparison to decide on schema entries; the
    // two must stay alike, or the file would announce entries that it does not hold.
    if (aVersion > ParaBase::Parser::BaseSchemaId()) {
        aLength += std::snprintf (aText + aLength, sizeof (aText) - static_cast<size_t> (aLength), "_%s",
                                  ParaBase::Parser::BaseSchemaStrId());
        myFormatter->FormatString (aText, 4, static_cast<size_t> (aLength), aBuffer, -1);
        myFormatter->FormatInt16 (ParaMSchema::MaxTypeId (aVersion), aBuffer);
    } else {
        myFormatter->FormatString (aText, 4, static_cast<size_t> (aLength), aBuffer, -1);
    }
    myFormatter->FormatInt32 (aHeader.UserFieldSize, aBuffer);
    myFormatter->Format (theStream, aBuffer);
    return theStream.good();
}

// Relies on the formatter made by FormatFileData and on the model stored by Format. A canceled run
// returns before the end marker, so the stream then holds an unfinished file.
bool ParaBase_Formatter::FormatEntities (std::ostream& theStream)
{
    const int                          aVersion   = myModel->Header()->FileSchemaId;
    const bool                         isEmbedded = aVersion > ParaBase::Parser::BaseSchemaId();
    const ParaBase_Model::EntityTable& aNodes     = myModel->Entities();
    const NodeWriter                   aWriter {*this, aVersion};
    // Called alone, the nodes are written as they can be, unchecked.
    std::unique_ptr<WritePlan> anOwnPlan;
    if (!myPlan) {
        anOwnPlan.reset (new WritePlan());
        Plan (*myModel, aVersion, anOwnPlan.get());
    }
    const WritePlan& aPlan = myPlan ? *myPlan : *anOwnPlan;

    // Writes the nodes of the slots; the first node of each type code
    // carries the embedded schema entry. The plan is only read here, so
    // batches run on several threads at once.
    auto aWriteSlots = [&] (int theFirst, int theLast, Base_StreamBuffer& theBuffer) {
        // Found anew at the start of a run and kept for the rest of it. The first node of a call
        // always starts a run, so this is set before it is used; the pointer stays valid because
        // the plan does not change meanwhile.
        const ClassEntry* aClass = nullptr;
        ParaBase_Formatter_EachNode (
            aNodes, theFirst, theLast,
            [&] (int theSlot, const opencascade::handle<ParaBase_Entity>& theNode, const Standard_Type* theType,
                 bool isNewRun) {
                if (isNewRun) {
                    const auto anEntry = aPlan.Classes.find (theType);
                    aClass             = anEntry == aPlan.Classes.end() ? nullptr : &anEntry->second;
                }
                if (aClass && !aClass->Driver.IsNull()) {
                    // Comparing slots lets a batch decide alone, with no flag shared between
                    // threads: if code 50 first occurs in slot 7, only the node in slot 7 carries
                    // the entry. The lookup finds its code because Plan records one for each class
                    // that has a driver.
                    const bool isFirst = isEmbedded && aPlan.FirstSlots.at (aClass->Code) == theSlot;
                    aWriter.Write (theNode, *aClass->Driver, aClass->Code, isFirst, theBuffer);
                }
            });
    };

    const bool isParallel = Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    const auto isCanceled = [this]() { return myStatus && myStatus->WasCanceled(); };
    if (!isParallel) {
        for (int i = 0; i < aNodes.Length(); ++i) {
            // Asked at slots 0, 400, 800 and so on rather than at each slot.
            if (i % THE_FORMATTER_BATCH == 0 && isCanceled()) {
                return false;
            }
            Base_StreamBuffer aBuffer;
            aWriteSlots (i, i + 1, aBuffer);
            myFormatter->Format (theStream, aBuffer);
        }
    } else {
        // Touched only by the first filter, which runs serially, so it needs no lock.
        int aNext = 0;
        tbb::parallel_pipeline (
            static_cast<size_t> (4 * tbb::info::default_concurrency()),
            tbb::make_filter<void, ParaBase_Formatter_Batch*> (
                tbb::filter_mode::serial_in_order,
                [&] (tbb::flow_control& theControl) -> ParaBase_Formatter_Batch* {
                    // Stopping ends the supply of batches only; those already handed out are still
                    // formatted and written.
                    if (aNext >= aNodes.Length() || isCanceled()) {
                        theControl.stop();
                        return nullptr;
                    }
                    ParaBase_Formatter_Batch* aBatch = new ParaBase_Formatter_Batch();
                    aBatch->First                    = aNext;
                    // Sets the end of this batch and the start of the next together: 1000 slots
                    // give 0 to 400, 400 to 800 and 800 to 1000.
                    aBatch->Last = aNext = std::min (aNodes.Length(), aNext + static_cast<int> (THE_FORMATTER_BATCH));
                    return aBatch;
                })
                & tbb::make_filter<ParaBase_Formatter_Batch*, ParaBase_Formatter_Batch*> (
                    tbb::filter_mode::parallel,
                    [&aWriteSlots] (ParaBase_Formatter_Batch* theBatch) -> ParaBase_Formatter_Batch* {
                        aWriteSlots (theBatch->First, theBatch->Last, theBatch->Buffer);
                        return theBatch;
                    })
                & tbb::make_filter<ParaBase_Formatter_Batch*, void> (
                    tbb::filter_mode::serial_in_order, [this, &theStream] (ParaBase_Formatter_Batch* theBatch) {
                        // The batch travels through the filters as a bare pointer; the last one
                        // takes ownership and frees it once its buffer is written. Being serial
                        // and in order, this filter keeps the records in slot order whichever
                        // batch was finished first.
                        std::unique_ptr<ParaBase_Formatter_Batch> anOwner (theBatch);
                        myFormatter->Format (theStream, theBatch->Buffer);
                    }));
    }

    // The pipeline itself does not report a cancellation, so it is asked for again here, before
    // the end marker would make the file look complete.
    if (isCanceled()) {
        return false;
    }
    Base_StreamBuffer anEnd;
    // The end marker stands where the next type code would be: 1, followed by 1 in neutral binary
    // or 0 in text.
    myFormatter->FormatInt16 (1, anEnd);
    myFormatter->FormatInt16 (myFileFormat == FileFormat_NeutralBinary ? 1 : 0, anEnd);
    if (myFileFormat == FileFormat_Text) {
        anEnd.Append ('\n');
    }
    myFormatter->Format (theStream, anEnd);
    return theStream.good();
}

bool ParaBase_Formatter::FormatEmbeddedTypes (const ParaBase_SchemaFieldDiffList& theDiffs,
                                              Base_StreamBuffer& theBuffer) const
{
    int aCount = 0;
    for (const ParaBase_SchemaFieldDiff& aDiff : theDiffs) {
        // Entries of kind D are left out of the count, though their letters are still written
        // below.
        aCount += aDiff.Kind != 'D' ? 1 : 0;
    }
    myFormatter->FormatByte (aCount, theBuffer);
    for (const ParaBase_SchemaFieldDiff& aDiff : theDiffs) {
        myFormatter->FormatChar (aDiff.Kind, theBuffer);
        if (aDiff.Kind != 'A' && aDiff.Kind != 'I') {
            continue;
        }
        myFormatter->FormatString (aDiff.Name, 1, aDiff.NameLength, theBuffer, -1);
        myFormatter->FormatInt16 (aDiff.PointerClass, theBuffer);
        myFormatter->FormatPositiveInt (aDiff.Count, theBuffer);
        // The type text is written only for a field with pointer class 0, and the flag below only
        // for a count of 1, so a reader has to test the same values to know what follows.
        if (aDiff.PointerClass == 0) {
            myFormatter->FormatString (aDiff.Type, 1, aDiff.TypeLength, theBuffer, -1);
        }
        if (aDiff.Count == 1) {
            myFormatter->FormatLogical (aDiff.Flag, theBuffer);
        }
    }
    myFormatter->FormatChar ('Z', theBuffer);
    return true;
}

} // namespace internal
} // namespace velto
