/*
 * Checks the blob layer shared by the storages: a mode letter, a level digit, then a payload that
 * is raw, zlib-compressed, or compressed and then Base64-encoded. String and pixmap storages show
 * the good paths. Two small storages defined here stand in for drivers: one records the bytes that
 * reach it after decoding, the other throws. The helpers build expected blobs with zlib directly,
 * so compressed payloads are compared byte for byte.
 */
#include <ModelData_DataStorage.hxx>
#include <ModelData_PixMapDataStorage.hxx>
#include <ModelData_StringStorage.hxx>

#include <ModelData_PixMapImpl.hxx>

#include <gtest/gtest.h>

#include <zlib.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ModelData_DataStorageTestTools {

using velto::internal::ModelData_DataStorage;
using velto::internal::ModelData_PixMapDataStorage;
using velto::internal::ModelData_StringStorage;

// Compresses on its own, apart from the storage code, to give the expected payloads. It uses
// zlib's default level, which the byte comparisons depend on.
std::string Zlib (const std::string& theBytes)
{
    // aSize goes in as the worst-case capacity and comes back as the real length, hence the resize
    // below. The bound is above zero even for empty input, so the first byte can be addressed.
    uLongf aSize = compressBound (static_cast<uLong> (theBytes.size()));
    std::string anOut (aSize, '\0');
    compress2 (reinterpret_cast<Bytef*> (&anOut[0]), &aSize, reinterpret_cast<const Bytef*> (theBytes.data()),
               static_cast<uLong> (theBytes.size()), Z_DEFAULT_COMPRESSION);
    anOut.resize (aSize);
    return anOut;
}

// Wraps the storage's own encoder; its line breaks and padding are checked separately in
// Base64LinesAndPadding.
std::string Base64 (const std::string& theBytes)
{
    std::string anOut;
    ModelData_DataStorage::EncodeBase64 (theBytes.data(), theBytes.size(), anOut);
    return anOut;
}

std::string StoreText (const std::string& theText, ModelData_DataStorage::ProcessingLevel theLevel)
{
    ModelData_StringStorage::StreamType aStream;
    aStream << theText;
    ModelData_StringStorage aStorage (aStream, theLevel);
    std::string aBlob;
    EXPECT_TRUE (aStorage.Store (aBlob));
    return aBlob;
}

// Retrieves into a fresh stream and returns its text. It also checks that IsEmpty agrees with the
// outcome: true after a refusal, false after a success.
std::string RetrieveText (const std::string& theBlob, bool theExpectOk = true)
{
    ModelData_StringStorage::StreamType aStream;
    ModelData_StringStorage aStorage (aStream);
    EXPECT_EQ (aStorage.Retrieve (theBlob.data(), theBlob.size(), 1), theExpectOk);
    EXPECT_EQ (aStorage.IsEmpty(), !theExpectOk);
    return aStream.str().c_str();
}

TEST (ModelData_DataStorageTest, BlobsOfEveryLevel)
{
    const std::string aZlib = Zlib ("abc");
    // The expected blobs hold only if this zlib writes the header of its default level, so the
    // test stops here if it does not.
    ASSERT_EQ (aZlib.substr (0, 2), "\x78\x9C");
    struct Case { ModelData_DataStorage::ProcessingLevel myLevel; std::string myBlob; };
    const Case aCases[] = {
        { ModelData_DataStorage::Raw,        "B0abc" },
        { ModelData_DataStorage::Compressed, "B1" + aZlib },
        { ModelData_DataStorage::Base64,     "B2" + Base64 (aZlib) },
    };
    for (const Case& aCase : aCases) {
        // Both directions are checked against the same blob, so a matching mistake in Store and
        // Retrieve cannot hide.
        EXPECT_EQ (StoreText ("abc", aCase.myLevel), aCase.myBlob);
        EXPECT_EQ (RetrieveText (aCase.myBlob), "abc");
    }
    // No bytes at level 2: the Base64 text of the zlib stream of nothing.
    EXPECT_EQ (StoreText ("", ModelData_DataStorage::Base64), "B2" + Base64 (Zlib ("")));
}

TEST (ModelData_DataStorageTest, Base64LinesAndPadding)
{
    const std::string a54 (54, '\x5A'), a55 (55, '\x5A');
    const std::string anEncoded54 = Base64 (a54);
    // 54 bytes are 18 groups of three and give 72 characters, exactly one full line, with no break
    // after it.
    EXPECT_EQ (anEncoded54.size(), 72u);
    EXPECT_EQ (anEncoded54.find ('\n'), std::string::npos);
    const std::string anEncoded55 = Base64 (a55);
    // Byte 55 opens a second line: 72 characters, a line feed, two characters for the single byte
    // left over and two padding signs, 77 in all. The padding therefore starts at index 72 + 1 + 2
    // = 75.
    ASSERT_EQ (anEncoded55.size(), 72u + 1 + 2 + 2);
    EXPECT_EQ (anEncoded55[72], '\n');
    EXPECT_EQ (anEncoded55.substr (75), "==");

    // Line ends and blanks of any kind decode to the same bytes.
    std::string aBytes;
    // 7 shares no factor with 256, so no byte value repeats within 200 steps. The compressed data
    // stays well above 54 bytes and its Base64 text has line breaks to replace.
    for (int i = 0; i < 200; ++i) {
        aBytes += static_cast<char> (i * 7);
    }
    const std::string aBlob = "B2" + Base64 (Zlib (aBytes));
    std::string aCrLf, aBlanks;
    for (char aChar : aBlob) {
        aCrLf += aChar == '\n' ? std::string ("\r\n") : std::string (1, aChar);
        aBlanks += aChar == '\n' ? std::string (" \n\t ") : std::string (1, aChar);
    }
    EXPECT_EQ (RetrieveText (aBlob), RetrieveText (aCrLf));
    EXPECT_EQ (RetrieveText (aBlob), RetrieveText (aBlanks));
}

//! A storage whose only driver reads mode "C" and records what it was given.
class RecordingStorage : public ModelData_DataStorage
{
public:
    class RecordingDriver : public Driver
    {
    public:
        Mode GetMode() const override { return Codec; }
        bool Store (std::ostream& theStream) override { theStream << myBytes; return true; }
        // Reads to the end of the stream, so myBytes is the whole payload after the level was
        // undone; the version is ignored.
        bool Retrieve (std::istream& theStream, int) override
        {
            myBytes.assign (std::istreambuf_iterator<char> (theStream), std::istreambuf_iterator<char>());
            return true;
        }
        std::string myBytes;
    };

    // An empty pointer is how a storage says that it has no driver for a mode; Retrieve then
    // fails.
    boost::shared_ptr<Driver> CreateDriver (Mode theMode) override
    {
        if (theMode != Codec) {
            return boost::shared_ptr<Driver>();
        }
        // A new driver for every call, shared with the base class, so the test can look at its
        // bytes after Retrieve returns.
        myLast.reset (new RecordingDriver());
        return myLast;
    }

    boost::shared_ptr<RecordingDriver> myLast;
};

TEST (ModelData_DataStorageTest, BadBlobsFail)
{
    const std::string aZlib = Zlib (std::string (1000, 'q'));
    // myPayload is what the driver must receive, compared only where myOk is true. "C0" passes
    // compressed bytes through untouched, while "C1" must inflate the same bytes to 1000 letters.
    // Cutting 6 bytes removes zlib's 4-byte checksum and the end of the data before it.
    struct Case { const char* myName; std::string myBlob; bool myOk; std::string myPayload; };
    const Case aCases[] = {
        { "unknown mode letter", "X0abc", false, "" },
        { "mode without a driver", "B0abc", false, "" },
        { "too short", "C", false, "" },
        { "unknown level digit", "C7abc", false, "" },
        { "level 0 is never inflated", "C0" + aZlib, true, aZlib },
        { "truncated zlib stream", "C1" + aZlib.substr (0, aZlib.size() - 6), false, "" },
        { "damaged zlib stream", "C1" + std::string ("\x78\x9C\xFF\xFF\xFF\xFF", 6), false, "" },
        { "not Base64", "C2abc*def", false, "" },
        { "valid", "C1" + aZlib, true, std::string (1000, 'q') },
    };
    for (const Case& aCase : aCases) {
        RecordingStorage aStorage;
        EXPECT_EQ (aStorage.Retrieve (aCase.myBlob.data(), aCase.myBlob.size(), 1), aCase.myOk) << aCase.myName;
        EXPECT_EQ (aStorage.IsEmpty(), !aCase.myOk) << aCase.myName;
        if (aCase.myOk) {
            // myLast is set here because a successful Retrieve needed a driver; the refused cases
            // may have made none.
            EXPECT_EQ (aStorage.myLast->myBytes, aCase.myPayload) << aCase.myName;
        }
    }
}

TEST (ModelData_DataStorageTest, InflatedSizeIsBounded)
{
    const std::string aBomb = Zlib (std::string (1 << 20, '\0'));
    std::string anOut, anError;
    // The limit is inclusive: 1 << 20 bytes pass with a limit of 1 << 20, and one byte less below
    // is refused.
    EXPECT_TRUE (ModelData_DataStorage::Decompress (aBomb.data(), aBomb.size(), anOut, anError, 1 << 20));
    EXPECT_EQ (anOut.size(), size_t (1) << 20);
    EXPECT_FALSE (ModelData_DataStorage::Decompress (aBomb.data(), aBomb.size(), anOut, anError, (1 << 20) - 1));
    EXPECT_FALSE (anError.empty());
    // anOut still held the megabyte from the first call, so this shows that a failure clears the
    // output.
    EXPECT_TRUE (anOut.empty());
}

TEST (ModelData_DataStorageTest, StoreWithoutDriver)
{
    RecordingStorage aStorage;
    velto::Base_String anOut ("unchanged");
    // The storage was built without a driver. Store must report that and leave the caller's string
    // alone.
    EXPECT_FALSE (aStorage.Store (anOut));
    EXPECT_EQ (anOut, "unchanged");
}

//! A driver that throws: the payload mutex must be released all the same.
class ThrowingStorage : public ModelData_DataStorage
{
public:
    class ThrowingDriver : public Driver
    {
    public:
        Mode GetMode() const override { return Binary; }
        bool Store (std::ostream&) override { throw std::runtime_error ("store"); }
        bool Retrieve (std::istream&, int) override { throw std::runtime_error ("retrieve"); }
    };
    // Gives Store its driver up front; Retrieve gets one through CreateDriver, so both paths reach
    // a throwing driver.
    ThrowingStorage() : ModelData_DataStorage (boost::shared_ptr<Driver> (new ThrowingDriver()), Raw) {}
    boost::shared_ptr<Driver> CreateDriver (Mode) override { return boost::shared_ptr<Driver> (new ThrowingDriver()); }
};

TEST (ModelData_DataStorageTest, ThrowingDriverReleasesTheMutex)
{
    ThrowingStorage aStorage;
    std::string aBlob;
    EXPECT_THROW (aStorage.Store (aBlob), std::runtime_error);
    EXPECT_THROW (aStorage.Retrieve ("B0x", 3, 1), std::runtime_error);
    // Another thread's storage must get the mutex (a leak would hang here).
    std::atomic<bool> aDone (false);
    std::thread aThread ([&aDone]() {
        EXPECT_EQ (RetrieveText ("B0abc"), "abc");
        aDone = true;
    });
    // aDone is set after the other thread's Retrieve came back, so the join returns only once that
    // thread got through.
    aThread.join();
    EXPECT_TRUE (aDone);
}

TEST (ModelData_DataStorageTest, StringStorage)
{
    ModelData_StringStorage::StreamType aSource ("abc");
    ModelData_StringStorage aStorage (aSource, ModelData_DataStorage::Compressed);
    std::string aFirst, aSecond;
    ASSERT_TRUE (aStorage.Store (aFirst));
    EXPECT_EQ (RetrieveText (aFirst), "abc");
    // The first Store read the stream to its end: nothing is left for a second one.
    ASSERT_TRUE (aStorage.Store (aSecond));
    // The spent stream is no error: Store succeeds and writes the compressed form of zero bytes.
    EXPECT_EQ (aSecond, "B1" + Zlib (""));
}

TEST (ModelData_DataStorageTest, PixMapStorage)
{
    // 2 by 2 pixels of four bytes make 16; the values run from 0 to 15 * 16 = 240 and are all
    // different, so a swapped byte would show.
    unsigned char aPixels[16];
    for (int i = 0; i < 16; ++i) {
        aPixels[i] = static_cast<unsigned char> (i * 16);
    }
    const velto::ModelData_PixMap aPixMap (aPixels, 2, 2, velto::ModelData_PixelFormat::RGBA);
    ModelData_PixMapDataStorage aWriter (aPixMap, ModelData_DataStorage::Raw);
    std::string aBlob;
    ASSERT_TRUE (aWriter.Store (aBlob));
    EXPECT_EQ (aBlob, "B0" + std::string (reinterpret_cast<const char*> (aPixels), 16));

    ModelData_PixMapDataStorage aReader;
    ASSERT_TRUE (aReader.Retrieve (aBlob.data(), aBlob.size(), 1));
    const velto::ModelData_PixMap aRead = aReader.PixMap();
    ASSERT_EQ (aRead.PixelDataSize(), 16u);
    EXPECT_EQ (std::memcmp (aRead.PixelData(), aPixels, 16), 0);
    // The payload holds pixel bytes and neither size nor format, so the pixmap read back knows its
    // 16 bytes but no width or height.
    EXPECT_EQ (aRead.Width(), 0u);
    EXPECT_EQ (aRead.Height(), 0u);

    // No pixel data: an empty payload, read back as a pixmap without bytes.
    ModelData_PixMapDataStorage anEmptyWriter (velto::ModelData_PixMap(), ModelData_DataStorage::Base64);
    ASSERT_TRUE (anEmptyWriter.Store (aBlob));
    ModelData_PixMapDataStorage anEmptyReader;
    ASSERT_TRUE (anEmptyReader.Retrieve (aBlob.data(), aBlob.size(), 1));
    EXPECT_FALSE (anEmptyReader.PixMap().IsNull());
    EXPECT_EQ (anEmptyReader.PixMap().PixelData(), nullptr);
}

} // namespace ModelData_DataStorageTestTools
