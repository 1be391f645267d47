/*
 * Holds vertex normals as Deering codes or lossless float streams and decodes them on demand. A
 * nonzero NumberOfBits selects the codes, and IsJT10 tells how either kind is laid out. Parse() or
 * FromData() fills the streams, ComputeData() turns them into the Outputs cache, and ToData() and
 * the lossless hash read from there. Format() writes the streams in the order Parse() expects,
 * after re-splitting lossless values if the target uses the other form. HashValue is 0 until it is
 * read or computed.
 */
#include <JTCodec_CompressedVertexNormalArray.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_DeeringNormalCodec.hxx>
#include <JTCodec_VertexStreams.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedVertexNormalArray::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    const int aVersion = theParser.Version();
    IsJT10             = aVersion >= 1000;
    int aCount         = 0;
    // This layout stores the bit count ahead of the vertex count, predicts each code from an
    // earlier one (PredLag1) and ends without a hash. The later layouts use no prediction, so the
    // predictor has to follow the version.
    if (aVersion < 900) {
        theParser.Parse (theBuffer, NumberOfBits);
        theParser.Parse (theBuffer, aCount);
        ComponentCount = 3;
        for (std::vector<uint32_t>* aCodes : {&Sextants, &Octants, &Thetas, &Psis}) {
            JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, *aCodes);
        }
        return;
    }
    // Read to advance the buffer; the number of normals comes from the stream lengths.
    theParser.Parse (theBuffer, aCount);
    theParser.Parse (theBuffer, ComponentCount);
    theParser.Parse (theBuffer, NumberOfBits);
    // Guards the three-entry stream arrays that the lossless loop indexes.
    if (ComponentCount > 3) {
        throw JTBase_DataError ("vertex normals of " + std::to_string (ComponentCount) + " components");
    }
    if (NumberOfBits != 0) {
        if (IsJT10) {
            // The single packed stream is kept in Sextants, so that member holds whole codes when
            // IsJT10 is set and sextant numbers otherwise. The other three vectors stay unused in
            // this form.
            JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Sextants);
        } else {
            for (std::vector<uint32_t>* aCodes : {&Sextants, &Octants, &Thetas, &Psis}) {
                JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, *aCodes);
            }
        }
    } else {
        for (int i = 0; i < ComponentCount; ++i) {
            JTCodec_VertexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Exponents[i], Mantissas[i]);
        }
    }
    theParser.Parse (theBuffer, HashValue);
}

bool JTCodec_CompressedVertexNormalArray::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    const int aVersion = theFormatter.Version();
    if (aVersion < 900) {
        throw JTBase_WriteError ("vertex normals are not written in the layout of 8.x files");
    }
    const bool toJT10 = aVersion >= 1000;
    if (toJT10 != IsJT10) {
        // Four separate streams and one packed stream are not converted into each other here.
        // Codes read from an 8.x file have IsJT10 false, so they pass for a 9.x target and fail
        // for a 10.x one.
        if (NumberOfBits != 0) {
            throw JTBase_WriteError ("Deering-coded normals are written only in the version they were read in");
        }
        // Decodes with the old IsJT10, which is why the flag changes only after this block.
        if (!ComputeData()) {
            throw JTBase_WriteError ("vertex normals cannot be decoded for writing");
        }
        JTCodec_VertexStreams::Reform (toJT10, 3, Outputs, Exponents, Mantissas);
        // Forces a new hash, since the one held was taken over the streams of the other form.
        HashValue = 0;
    }
    IsJT10                            = toJT10;
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    aData.Format (static_cast<int> (Size()), theStream);
    aData.Format (ComponentCount, theStream);
    aData.Format (NumberOfBits, theStream);
    if (NumberOfBits != 0) {
        // Sextants go first in both forms: as the whole code in 10.x, and as the first of four
        // streams in 9.x.
        JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, Sextants);
        if (!IsJT10) {
            for (const std::vector<uint32_t>* aCodes : {&Octants, &Thetas, &Psis}) {
                JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, *aCodes);
            }
        }
    } else {
        for (int i = 0; i < ComponentCount && i < 3; ++i) {
            JTCodec_VertexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, Exponents[i], Mantissas[i]);
        }
    }
    // A hash already held is written unchanged; 0 means that none has been computed yet.
    if (HashValue == 0) {
        HashValue = Hash();
    }
    return aData.Format (static_cast<unsigned int> (HashValue), theStream);
}

void JTCodec_CompressedVertexNormalArray::Clear()
{
    ComponentCount = 0;
    NumberOfBits   = 0;
    HashValue      = 0;
    for (int i = 0; i < 3; ++i) {
        Exponents[i].clear();
        Mantissas[i].clear();
        Outputs[i].clear();
    }
    Sextants.clear();
    Octants.clear();
    Thetas.clear();
    Psis.clear();
}

bool JTCodec_CompressedVertexNormalArray::ComputeData()
{
    // A filled X vector counts as a finished decoding of all three components, so each failure
    // below has to empty it.
    if (!Outputs[0].empty()) {
        return true;
    }
    // Returns false in every case, so a failing step can log, drop partial results and leave in
    // one statement.
    auto aFail = [this] (const char* theWhy) {
        VELTO_LOG_WARNING ("Vertex normals: " << theWhy);
        for (std::vector<float>& anOutput : Outputs) {
            anOutput.clear();
        }
        return false;
    };
    if (NumberOfBits == 0) {
        const int aCount = ComponentCount > 3 ? 3 : ComponentCount;
        for (int i = 0; i < aCount; ++i) {
            if (!JTCodec_VertexStreams::ToFloats (IsJT10, Exponents[i], Mantissas[i], Outputs[i])) {
                return aFail ("exponent and mantissa streams differ in length");
            }
        }
        return true;
    }
    const size_t n = Sextants.size();
    // The sextant codes set the number of normals, and the loop indexes the other streams up to
    // it. Longer streams are accepted and their surplus ignored; the packed form has no such
    // streams to compare.
    if (!IsJT10 && (Octants.size() < n || Thetas.size() < n || Psis.size() < n)) {
        return aFail ("octant, theta or psi codes shorter than the sextant codes");
    }
    const jtspec::DeeringNormalCodec aCodec (NumberOfBits);
    // Sized in advance because the loop assigns by index.
    for (std::vector<float>& anOutput : Outputs) {
        anOutput.resize (n);
    }
    for (size_t j = 0; j < n; ++j) {
        float      aVec[3];
        const bool isDone = IsJT10 ? aCodec.convertCodeToVec (Sextants[j], aVec)
                                   : aCodec.convertCodeToVec (Sextants[j], Octants[j], Thetas[j], Psis[j], aVec);
        // One bad code discards the whole array: if it were the tenth, the nine normals before it
        // would be dropped too.
        if (!isDone) {
            return aFail ("code resolution out of range");
        }
        Outputs[0][j] = aVec[0];
        Outputs[1][j] = aVec[1];
        Outputs[2][j] = aVec[2];
    }
    return true;
}

const std::vector<float>& JTCodec_CompressedVertexNormalArray::ToData (int theComponent)
{
    ComputeData();
    // Clamps the index to 0..2, so 3 returns the Z values; the vector is empty if decoding failed.
    return Outputs[theComponent < 0 ? 0 : (theComponent > 2 ? 2 : theComponent)];
}

uint32_t JTCodec_CompressedVertexNormalArray::Hash()
{
    uint32_t aHash = 0;
    if (NumberOfBits != 0) {
        // Chained in file order, each stream seeding the next, so reordering them would change the
        // result.
        aHash = JTCodec_VertexStreams::ChainStream (Sextants, aHash);
        if (!IsJT10) {
            for (const std::vector<uint32_t>* aCodes : {&Octants, &Thetas, &Psis}) {
                aHash = JTCodec_VertexStreams::ChainStream (*aCodes, aHash);
            }
        }
        return aHash;
    }
    // Fills Outputs if needed, because the lossless hash takes the decoded values along with the
    // exponents.
    ComputeData();
    return JTCodec_VertexStreams::HashLossless (IsJT10, 3, Exponents, Outputs);
}

void JTCodec_CompressedVertexNormalArray::FromData (const std::vector<float>& theX,
                                                    const std::vector<float>& theY,
                                                    const std::vector<float>& theZ,
                                                    int                       theVersion)
{
    // Removes old codes and cached values, which Hash() would otherwise pick up at the end.
    Clear();
    ComponentCount = 3;
    if (theVersion < 900) {
        NumberOfBits = 13;
        return;
    }
    // FromFloats() and Hash() both depend on this flag, so it is set before either runs.
    IsJT10                               = theVersion >= 1000;
    const std::vector<float>* aValues[3] = {&theX, &theY, &theZ};
    for (int i = 0; i < 3; ++i) {
        JTCodec_VertexStreams::FromFloats (IsJT10, *aValues[i], Exponents[i], Mantissas[i]);
    }
    // Leaves Outputs filled as a side effect, with values decoded from the new streams and not
    // copied from the arguments.
    HashValue = Hash();
}

} // namespace internal
} // namespace velto
