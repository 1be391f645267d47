// The input stream of one file and its owner: segment views, views that
// grow, compressed sections, opening and closing with the references.

#include <JTTest.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_IStream.hxx>
#include <JTBase_StreamOwner.hxx>

#include <Base_StreamProvider.hxx>

using namespace velto::internal;

namespace {

//! A file held in memory; counts how often it was opened.
class MemoryProvider : public velto::Base_StreamProvider<std::istream>
{
public:
    explicit MemoryProvider (const std::string& theBytes) : myBytes (theBytes) {}

    bool          IsOpen() const override { return myIsOpen; }
    std::istream& Stream() override { return myStream; }
    // The name is ignored. Setting the text again puts the reading position back to the start, so
    // the provider can be opened repeatedly.
    bool          Open (const velto::Base_UTF16String&) override
    {
        myStream.str (myBytes);
        // Setting the text does not remove an end-of-file or error state left by earlier reads,
        // and with such a state further reads would fail.
        myStream.clear();
        myIsOpen = true;
        ++NbOpened;
        return true;
    }
    void Close() override { myIsOpen = false; }

    int NbOpened = 0;

private:
    std::string        myBytes;
    std::istringstream myStream;
    bool               myIsOpen = false;
};

// Each byte holds the low eight bits of its own offset, so a value read shows where the view
// stands: offset 100 holds 100 and offset 1007 holds 0xef.
std::string Numbers (size_t theCount)
{
    std::string aBytes (theCount, '\0');
    for (size_t i = 0; i < theCount; ++i) {
        aBytes[i] = static_cast<char> (i);
    }
    return aBytes;
}

} // namespace

TEST (JTBase_Stream, SegmentViews)
{
    const std::shared_ptr<MemoryProvider> aProvider = std::make_shared<MemoryProvider> (Numbers (20000));
    // The stream is handed a provider that is already open, unlike the owner in the next test,
    // which opens its provider itself.
    aProvider->Open ("memory");
    JTBase_IStream aStream (aProvider);
    EXPECT_FALSE (aStream.IsMapped());
    EXPECT_EQ (20000u, aStream.FileSize());

    ASSERT_TRUE (aStream.StartDataSegment (100, 10));
    EXPECT_EQ (10u, aStream.MemoryBuffer().Remaining());
    EXPECT_EQ (100, static_cast<unsigned char> (*aStream.MemoryBuffer().Position()));
    aStream.EndDataSegment();

    // an element that needs 8 bytes where 3 are left: the view grows by 5
    ASSERT_TRUE (aStream.StartDataSegment (1000, 10));
    aStream.MemoryBuffer().Skip (7);
    {
        VeltoTest::LogCapture aLog;
        // Growing is logged once and does not move the view: the start and the offset 7 stay, and
        // the view now covers 15 bytes instead of 10.
        aStream.StartElement (8);
        EXPECT_EQ (1u, aLog.Count ("Real data in data segment exceeds its written length"));
    }
    EXPECT_EQ (8u, aStream.MemoryBuffer().Remaining());
    EXPECT_EQ (7u, aStream.MemoryBuffer().Offset());
    EXPECT_EQ (static_cast<char> (1007 & 0xff), *aStream.MemoryBuffer().Position());
    // never past the end of the file
    {
        VeltoTest::LogCapture aLog;
        // The request is cut to what the file has, 20000 - 1007 = 18993 bytes from the current
        // position.
        aStream.StartElement (100000);
        EXPECT_EQ (20000u - 1007u, aStream.MemoryBuffer().Remaining());
    }
    aStream.EndDataSegment();

    // a segment past the end of the file is refused
    {
        VeltoTest::LogCapture aLog;
        // 19990 + 20 is 20010, ten bytes more than the file has. Starting a segment does not
        // shorten it to fit, in contrast to an element that outgrows its view.
        EXPECT_FALSE (aStream.StartDataSegment (19990, 20));
        EXPECT_EQ (1u, aLog.Count ("passes the end of the file"));
        aStream.EndDataSegment();
    }

    // a section stored without compression (algorithm 1) is copied; inside
    // it a shortage is neither grown nor logged
    ASSERT_TRUE (aStream.StartDataSegment (0, 64));
    aStream.MemoryBuffer().Skip (4);
    // The section begins at the current position, so it covers bytes 4 to 19 and its first byte is
    // 4. While it is open, MemoryBuffer gives the section and not the segment.
    ASSERT_TRUE (aStream.StartCompressedSection (16, JTBase_CompressionLibType_None));
    EXPECT_EQ (1, aStream.Level());
    EXPECT_EQ (16u, aStream.MemoryBuffer().Remaining());
    EXPECT_EQ (4, *aStream.MemoryBuffer().Position());
    {
        VeltoTest::LogCapture aLog;
        aStream.StartElement (40);
        EXPECT_EQ (0u, aLog.Lines().size());
        EXPECT_EQ (16u, aStream.MemoryBuffer().Remaining());
    }
    aStream.EndCompressedSection();
    EXPECT_EQ (0, aStream.Level());
    // Ending the section returns to the segment just behind the section's bytes: 64 - 4 - 16 = 44
    // remain.
    EXPECT_EQ (44u, aStream.MemoryBuffer().Remaining());
    aStream.EndDataSegment();
}

// The provider is open as long as at least one reference is held. The first AddRef opens it, the
// second just counts, and the last Release closes it.
TEST (JTBase_Stream, OwnerOpensAndClosesWithItsReferences)
{
    const std::shared_ptr<MemoryProvider> aProvider = std::make_shared<MemoryProvider> (Numbers (200));
    JTBase_StreamOwner                    anOwner (aProvider, "memory.jt");
    JTBase_FileHeader::FormatDataType     aFormat;
    aFormat.Version   = 905;
    aFormat.ByteOrder = 1;
    anOwner.SetFormatData (aFormat); // remembered while closed

    ASSERT_TRUE (anOwner.AddRef());
    ASSERT_TRUE (anOwner.AddRef());
    EXPECT_TRUE (aProvider->IsOpen());
    EXPECT_EQ (905, anOwner.Parser().Version());
    EXPECT_TRUE (anOwner.Parser().DataParser().IsBigEndian());
    anOwner.Release();
    EXPECT_TRUE (aProvider->IsOpen());
    anOwner.Release();
    EXPECT_FALSE (aProvider->IsOpen());
    // Without a reference there is no stream to hand out, so asking for it throws instead of
    // opening the file.
    EXPECT_THROW (anOwner.Stream(), std::logic_error);
    // A surplus Release must not push the count below zero, or the next AddRef would not open the
    // provider again.
    anOwner.Release(); // without a reference: nothing

    ASSERT_TRUE (anOwner.AddRef());
    // Two openings for three calls of AddRef: one shared by the first two and one after the close.
    // The format set at the start is still known after reopening.
    EXPECT_EQ (2, aProvider->NbOpened);
    EXPECT_EQ (905, anOwner.Parser().Version());
    EXPECT_EQ (200u, anOwner.FileSize());
    anOwner.Release();

    const std::shared_ptr<MemoryProvider> aLonger = std::make_shared<MemoryProvider> (Numbers (300));
    JTBase_StreamOwner                    aChanging (aLonger, "changing.jt");
    ASSERT_TRUE (aChanging.AddRef());
    aChanging.Release();
}
