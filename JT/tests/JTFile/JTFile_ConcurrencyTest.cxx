// Late loading from many threads through one stream owner: every segment
// loads once, to the elements a serial load gives, with the file mapped
// and read through the stream; writing in parallel meanwhile.

#include <JTTest.hxx>

#include <JTDS_SingleElementSegment.hxx>
#include <JTE_OpaqueBody.hxx>
#include <JTE_PMITableMetaDataElement.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>

#include <atomic>
#include <thread>

using namespace velto::internal;

namespace {

//! What a loaded segment holds, in words.
std::string Content (const JTDS_SingleElementSegment& theSegment)
{
    // The text lets two loads be compared with a plain string comparison. A segment without an
    // element reads "0:none".
    std::ostringstream aText;
    // On a segment that was read late, this first question is what makes it load; the threads of
    // the tests meet here.
    aText << theSegment.NumberOfElements() << ":";
    const opencascade::handle<JTBase_Element> anElement = theSegment.Element();
    if (anElement.IsNull()) {
        return aText.str() + "none";
    }
    aText << anElement->DynamicType()->Name() << " " << anElement->ObjectId();
    // The bytes go in whole, zeros included, because the string is built from a range and not from
    // a terminated text. One differing byte therefore makes the texts differ.
    if (const JTE_BaseShapeLODElement* aLOD = dynamic_cast<const JTE_BaseShapeLODElement*> (anElement.get())) {
        aText << " " << std::string (aLOD->Body.Bytes.begin(), aLOD->Body.Bytes.end());
    } else if (const JTE_PMITableMetaDataElement* aPMI = dynamic_cast<const JTE_PMITableMetaDataElement*> (anElement.get())) {
        aText << " " << aPMI->PMIVersion << " " << aPMI->Strings.size() << " " << aPMI->Associations.size();
    } else if (const JTE_PropertyProxyMetaDataElement* aProxy = dynamic_cast<const JTE_PropertyProxyMetaDataElement*> (anElement.get())) {
        aText << " " << aProxy->Properties.size();
    }
    return aText.str();
}

// Collects the segments in the order of the entity table, which lets two reads of one file be
// compared by index. The pointers do not own anything, so the model has to outlive the list.
std::vector<JTDS_SingleElementSegment*> Segments (const JTBase_Model& theModel)
{
    std::vector<JTDS_SingleElementSegment*> aSegments;
    for (JTBase_Model::EntityTable::Iterator anIt (theModel.Entities()); anIt.More(); anIt.Next()) {
        // Entities of other kinds, which the cast turns into null, are left out.
        if (JTDS_SingleElementSegment* aSegment = dynamic_cast<JTDS_SingleElementSegment*> (anIt.Value().get())) {
            aSegments.push_back (aSegment);
        }
    }
    return aSegments;
}

} // namespace

// A serial read gives the expected texts; then eight threads ask for the same segments of a
// late-loading model, and each must see exactly those texts.
TEST (JTFile_Concurrency, LateLoadsFromEightThreads)
{
    for (const std::string& aPath : {JTTest::ConrodPath(), JTTest::Fixture ("scene_1000_be")}) {
        // the serial reference
        const JTTest::ReadResult aSerial = JTTest::Read (aPath, false);
        ASSERT_TRUE (aSerial.IsRead);
        std::vector<std::string> anExpected;
        for (JTDS_SingleElementSegment* aSegment : Segments (*aSerial.Model)) {
            anExpected.push_back (Content (*aSegment));
        }
        for (bool isMapped : {true, false}) {
            // A new read for each mode, so that its segments start out unloaded.
            const JTTest::ReadResult aRead = JTTest::Read (aPath, true, isMapped);
            ASSERT_TRUE (aRead.IsRead);
            const std::vector<JTDS_SingleElementSegment*> aSegments = Segments (*aRead.Model);
            // The comparison by index below needs lists of equal length, hence the assertion.
            ASSERT_EQ (anExpected.size(), aSegments.size());
            // Every thread writes to its own row and the rows have their full size before the
            // threads start, so the results need no lock.
            std::vector<std::vector<std::string>> aSeen (8, std::vector<std::string> (aSegments.size()));
            std::atomic<int>                      aStart (0);
            std::vector<std::thread>              aThreads;
            for (int t = 0; t < 8; ++t) {
                // The thread number is captured by value because the loop goes on changing t while
                // the threads run.
                aThreads.emplace_back ([&, t] {
                    ++aStart;
                    // Holds each thread until all eight have started, so that their first loads
                    // really overlap.
                    while (aStart.load() < 8) {
                        std::this_thread::yield();
                    }
                    // each thread walks the segments from its own starting point
                    for (size_t k = 0; k < aSegments.size(); ++k) {
                        // The modulo wraps the walk around, so each thread still visits every
                        // segment once. With 17 segments thread 7 would start at 21 % 17 = 4.
                        const size_t i = (k + static_cast<size_t> (t) * 3) % aSegments.size();
                        aSeen[static_cast<size_t> (t)][i] = Content (*aSegments[i]);
                    }
                });
            }
            for (std::thread& aThread : aThreads) {
                // Joining comes before the results are read, as it makes the threads' writes
                // visible here.
                aThread.join();
            }
            for (int t = 0; t < 8; ++t) {
                EXPECT_EQ (anExpected, aSeen[static_cast<size_t> (t)]) << aPath << " mapped " << isMapped << " thread " << t;
            }
            for (JTDS_SingleElementSegment* aSegment : aSegments) {
                EXPECT_TRUE (aSegment->IsLoaded());
            }
        }
    }
}

// The main thread writes the model while four others make its segments load, so both sides may ask
// for the same unloaded segment.
TEST (JTFile_Concurrency, WritingWhileOtherThreadsLoad)
{
    const JTTest::ReadResult aRead = JTTest::Read (JTTest::ConrodPath());
    ASSERT_TRUE (aRead.IsRead);
    const std::vector<JTDS_SingleElementSegment*> aSegments = Segments (*aRead.Model);
    std::vector<std::thread>                      aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&, t] {
            for (size_t k = 0; k < aSegments.size(); ++k) {
                // The count is dropped; the call is made for the load it sets off. The threads
                // start at offsets 0, 5, 10 and 15, wrapped to the list.
                aSegments[(k + static_cast<size_t> (t) * 5) % aSegments.size()]->NumberOfElements();
            }
        });
    }
    std::ostringstream aStream;
    JTBase_Formatter   aFormatter;
    const bool         isWritten = aFormatter.Format (*aRead.Model, aStream);
    // All threads are joined before the checks, since destroying a thread that is still joinable
    // ends the program.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_TRUE (isWritten);
    const std::string aPath = VeltoTest::TempDir() + "/parallel.jt";
    // The string holds binary data with its length, so zero bytes survive the copy into the file
    // that the checker opens.
    const std::string aBytes = aStream.str();
    JTTest::WriteBytes (aPath, std::vector<char> (aBytes.begin(), aBytes.end()));
    EXPECT_EQ (0, JTTest::CheckStructure (aPath, true).Status);
}
