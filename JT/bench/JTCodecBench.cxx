// Values per second of the JT integer packet codecs that are written
// (bit-length and arithmetic; Huffman packets are only read): 10^7 values
// written with each codec after each predictor (JTCodec_CDP2Int32::Format on the
// residuals) and read back (Parse, predictor undone), on a smooth signal
// with noise, the kind of index and coordinate streams the mesh arrays hold.
//
//   bench_JTCodecBench [--count N]

#include <JTBase_EntityParser.hxx>
#include <JTBase_FileHeader.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_CodecDriver.hxx>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Makes one array of test values and passes it through each pairing of two codecs and twelve
// predictors. For each pairing it turns the values into residuals, writes them to a string stream,
// reads the bytes back and compares the result with the original array. Each row shows both speeds
// and the packet's size, with a note if the round trip failed.
int main (int argc, char** argv)
{
    using namespace velto::internal;
    size_t aCount = 10000000;
    // Stops one short of the end because an option needs a value after it; a trailing --count and
    // unknown arguments are passed over.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp (argv[i], "--count") == 0) {
            aCount = static_cast<size_t> (std::atoll (argv[i + 1]));
        }
    }
    // The fixed seed gives the same values in every run, so rows can be compared between runs.
    std::mt19937         aRandom (7);
    std::vector<int32_t> aValues (aCount);
    for (size_t i = 0; i < aCount; ++i) {
        // A slow ramp plus noise from 0 to 16: at i = 30 the value lies between 10 and 26, and
        // neighbours differ by at most 17.
        aValues[i] = static_cast<int32_t> (i / 3) + static_cast<int32_t> (aRandom() % 17);
    }
    // Formatter and parser share one format description, because the bytes must be read under the
    // same settings they were written with.
    JTBase_FileHeader::FormatDataType aFormat;
    aFormat.Version   = 905;
    aFormat.ByteOrder = 0;
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (aFormat);
    JTBase_EntityParser aParser;
    aParser.SetFormatData (aFormat);

    const struct
    {
        JTCodec_CodecDriver::CodecType Type;
        const char*                    Name;
    } aCodecs[] = {{JTCodec_CodecDriver::Bitlength, "bitlength"},
                   {JTCodec_CodecDriver::Arithmetic, "arithmetic"}};
    std::printf ("%-11s %-9s %14s %14s %12s\n", "codec", "predictor", "write val/s", "read val/s", "bytes");
    for (const auto& aCodec : aCodecs) {
        for (int aPredictor = 0; aPredictor <= 11; ++aPredictor) {
            std::vector<int32_t> aResiduals;
            // Done before the clock starts, so the write speed covers the codec alone. Parse gets
            // the predictor and returns values, so the read speed includes undoing it.
            JTCodec_CodecDriver::PackToResiduals (aValues, aPredictor, aResiduals);
            JTCodec_CDP2Int32   aWriter;
            std::ostringstream  aStream;
            const auto          aStart = std::chrono::steady_clock::now();
            bool                isOk   = false;
            try {
                isOk = aWriter.Format (aResiduals, aCodec.Type, aFormatter, aStream);
            } catch (const std::exception& anError) {
                // A pairing that can't be written gets this line instead of figures, and reading
                // is skipped.
                std::printf ("%-11s %-9d not written: %s\n", aCodec.Name, aPredictor, anError.what());
                continue;
            }
            const auto          aMid   = std::chrono::steady_clock::now();
            const std::string   aBytes = aStream.str();
            std::vector<int32_t> aRead;
            bool                 isSame = false;
            // A second start time keeps the copying of the stream's bytes out of the read time.
            const auto           aReadStart = std::chrono::steady_clock::now();
            try {
                binary_memory_ibuffer aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
                JTCodec_CDP2Int32     aReader;
                aReader.Parse (aBuffer, aParser, aPredictor, aRead);
                // Stays false if Parse throws, so the empty handler below loses nothing: the row
                // is still marked.
                isSame = aRead == aValues;
            } catch (const std::exception&) {
            }
            const auto   anEnd   = std::chrono::steady_clock::now();
            const double aWrite  = std::chrono::duration<double> (aMid - aStart).count();
            const double aParse  = std::chrono::duration<double> (anEnd - aReadStart).count();
            std::printf ("%-11s %-9d %14.3g %14.3g %12zu%s\n", aCodec.Name, aPredictor, aCount / aWrite, aCount / aParse, aBytes.size(),
                         isOk && isSame ? "" : "  (not written or not read back equal)");
            std::fflush (stdout);
        }
    }
    return 0;
}
