// Fuzz target of the JT container: any bytes parsed from memory (delayed or
// at once, by the first byte), every segment loaded late, the scene graph
// walked (names, units, properties, the shape nodes' LOD segments) and the
// model written back into memory.
//
//   python3 JT/fuzz/jt_seeds.py <corpus folder>
//   build/fuzz/fuzz/fuzz_JTParse -dict=JT/fuzz/JTParse.dict -rss_limit_mb=2048 \
//       -timeout=20 -max_total_time=600 -jobs=1 <corpus folder>

#include <JTBase_Formatter.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_Parser.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphCombinedElementVisitor.hxx>
#include <JTDS_SingleElementSegment.hxx>
#include <JTE_BaseShapeNodeElement.hxx>
#include <JTE_PartNodeElement.hxx>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <Base_StreamProvider.hxx>
#include <Base_StreamProviderFactory.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Serves the input bytes as if they were a file. The name given to Open is ignored and opening
// can't fail, so errors come from the content alone.
class JTFuzz_Provider : public velto::Base_StreamProvider<std::istream>
{
public:
    explicit JTFuzz_Provider (const std::shared_ptr<const std::string>& theBytes) : myBytes (theBytes) {}
    bool          IsOpen() const override { return myIsOpen; }
    std::istream& Stream() override { return myStream; }
    bool          Open (const velto::Base_UTF16String&) override
    {
        // str() puts a copy of the bytes into the stream and starts reading at the beginning;
        // clear() then drops an end or fail state left by an earlier read. Both are needed for a
        // provider that is opened again after Close.
        myStream.str (*myBytes);
        myStream.clear();
        myIsOpen = true;
        return true;
    }
    // Only the flag changes; the stream keeps its content until the next Open replaces it.
    void Close() override { myIsOpen = false; }

private:
    std::shared_ptr<const std::string> myBytes;
    std::istringstream                 myStream;
    bool                               myIsOpen = false;
};

// Each Create gives a provider with a stream and read position of its own, while the bytes are
// shared and constant. Readers that work side by side therefore don't move each other's position,
// and the shared pointer keeps the bytes alive as long as a provider needs them.
class JTFuzz_Factory : public velto::Base_StreamProviderFactory<std::istream>
{
public:
    explicit JTFuzz_Factory (const std::shared_ptr<const std::string>& theBytes) : myBytes (theBytes) {}
    std::shared_ptr<ProviderType> Create (const velto::Base_UTF16String&) override { return Create(); }
    std::shared_ptr<ProviderType> Create() override { return std::make_shared<JTFuzz_Provider> (myBytes); }

private:
    std::shared_ptr<const std::string> myBytes;
};

// Holds the scene graph by reference, so the graph must outlive the visitor; the entry point keeps
// a handle to it for that.
class JTFuzz_Visitor : public velto::internal::JTDS_LSGGraphCombinedElementVisitor
{
public:
    explicit JTFuzz_Visitor (const velto::internal::JTDS_LSG& theLSG) : myLSG (theLSG) {}

    // Returning true for each node lets the walk go on below it, so the lookups here run at every
    // level and not just at the root.
    bool VisitEnter (const velto::internal::JTE_BaseNodeElement& theNode) override
    {
        ++Count;
        TCollection_ExtendedString aName;
        myLSG.FindName (&theNode, aName, true);
        velto::internal::JTBase_Units aUnits;
        theNode.FindUnits (&myLSG, aUnits);
        if (const velto::internal::JTE_BaseShapeNodeElement* aShape = dynamic_cast<const velto::internal::JTE_BaseShapeNodeElement*> (&theNode)) {
            const velto::internal::JTBase_DataSegment* aSegment = nullptr;
            // The segment pointer is set by the lookup and is used only if that reports success; a
            // shape without an LOD is passed over.
            if (aShape->FindLOD (myLSG, aSegment)) {
                aSegment->Load();
            }
        }
        if (const velto::internal::JTE_PartNodeElement* aPart = dynamic_cast<const velto::internal::JTE_PartNodeElement*> (&theNode)) {
            const velto::internal::JTBase_DataSegment* aSegment = nullptr;
            // Only the lookup is run for a part: the segment it finds is not loaded here, unlike
            // the LOD of a shape.
            aPart->FindBRep (myLSG, aSegment);
        }
        return true;
    }
    void VisitLeave (const velto::internal::JTE_BaseNodeElement&) override {}
    void operator() (const velto::internal::JTE_BaseAttributeData&) override { ++Count; }
    void operator() (const velto::internal::JTE_BaseLightData&) override { ++Count; }

    size_t Count = 0;

private:
    const velto::internal::JTDS_LSG& myLSG;
};

// Enters every table level and adds up the first members of the pairs, which gives the walk a
// result the entry point can use.
class JTFuzz_TableVisitor : public velto::internal::JTDS_LSG::PropertyTable_type::Visitor
{
public:
    bool VisitEnter (int) override { return true; }
    void VisitLeave (int) override {}
    void operator() (const velto::internal::JTDS_LSG::KeyValuePair& thePair) override { Sum += thePair.first; }
    long Sum = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static const bool THE_QUIET = [] {
        velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
        return true;
    }();
    (void) THE_QUIET;
    if (theSize < 1) {
        return 0;
    }
    // Bit 0 picks delayed parsing and bit 1 the concurrent mode: 2 means parsed at once with
    // concurrency on. The setting belongs to the shared defaults and outlives this call, so it is
    // written for each input, not only when it is on.
    const bool isDelayed = (theData[0] & 1) != 0;
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, (theData[0] & 2) != 0);
    // The option byte is left out, so the container starts at the second byte; an input of one
    // byte is parsed as an empty file.
    const std::shared_ptr<const std::string> aBytes = std::make_shared<const std::string> (reinterpret_cast<const char*> (theData) + 1, theSize - 1);
    std::shared_ptr<velto::internal::JTBase_Model> aModel;
    try {
        velto::internal::JTBase_Parser aParser (isDelayed);
        // A parse that returns false and an unsupported version are both ordinary ends. No other
        // exception is caught in this function, so anything else thrown, here or in the walk
        // below, reaches the fuzzer.
        if (!aParser.Parse (std::make_shared<JTFuzz_Factory> (aBytes), "fuzz.jt")) {
            return 0;
        }
        aModel = aParser.Model();
    } catch (const velto::BaseError_UnsupportedVersion&) {
        return 0;
    }
    const opencascade::handle<velto::internal::JTDS_LSG> anLSG = aModel->LSG();
    JTFuzz_Visitor aVisitor (*anLSG);
    anLSG->Accept (aVisitor);
    anLSG->Units();
    JTFuzz_TableVisitor aTable;
    anLSG->PropertyTable.Accept (aTable);
    for (velto::internal::JTBase_Model::EntityTable::Iterator anIt (aModel->Entities()); anIt.More(); anIt.Next()) {
        // The table holds entities of several types; those that aren't single element segments
        // give null and are skipped.
        if (const velto::internal::JTDS_SingleElementSegment* aSegment =
                dynamic_cast<const velto::internal::JTDS_SingleElementSegment*> (anIt.Value().get())) {
            aSegment->NumberOfElements();
        }
    }
    std::ostringstream                 anOut;
    velto::internal::JTBase_Formatter aFormatter;
    // Written last, so the formatter works on a model whose lookups and loads have already run.
    aFormatter.Format (*aModel, anOut);
    // Reads both totals so that the walks have a result that is used; in practice the value is 0.
    return aVisitor.Count + static_cast<size_t> (aTable.Sum) == static_cast<size_t> (-1) ? 1 : 0;
}
