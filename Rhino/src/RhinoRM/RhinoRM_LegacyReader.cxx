/*
 * Reads the chunks of a Rhino 1 file in one forward pass and fills a model with layers, materials
 * and objects. The top-level loop hands each layer or object chunk to its reader, and these go
 * down through nested chunks: polysurface, face, loop, trim, curve, spline. All of them share one
 * archive, whose position and depth of open chunks are the state to keep straight: a chunk that is
 * opened must be closed, or unwound after an error, before the next is read. Faces first gather
 * separate trims and edges, which are then joined by the file's pairing lists and checked before
 * vertices are placed.
 */
#include <RhinoRM_LegacyReader.hxx>

#include <RhinoRM_ObjectReader.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <strings.h>

namespace velto {
namespace internal {

namespace {

// The chunks of Rhino 1 that this reader knows.
const uint32_t RhinoRM_LegacyReader_Point       = 0x00100001u;
const uint32_t RhinoRM_LegacyReader_Mesh        = 0x00100015u;
const uint32_t RhinoRM_LegacyReader_MeshData    = 0x00100017u;
const uint32_t RhinoRM_LegacyReader_Shell       = 0x00010003u;
// A face, for instance, is chunk 0x00010004 and its data chunk 0x00010104, the one nested in the
// other, so reading it takes two BeginLegacy calls and two EndLegacy calls.
const uint32_t RhinoRM_LegacyReader_Face        = 0x00010004u;
const uint32_t RhinoRM_LegacyReader_Loop        = 0x00010005u;
const uint32_t RhinoRM_LegacyReader_Trim        = 0x00010006u;
const uint32_t RhinoRM_LegacyReader_Surface     = 0x00010007u;
const uint32_t RhinoRM_LegacyReader_Curve       = 0x00010008u;
const uint32_t RhinoRM_LegacyReader_Spline      = 0x00010009u;
//! The data of a legacy chunk (its "stuff") is the chunk's code with this.
const uint32_t RhinoRM_LegacyReader_Stuff       = 0x00000100u;
const uint32_t RhinoRM_LegacyReader_Layer       = 0x00400010u;
const uint32_t RhinoRM_LegacyReader_LayerName   = 0x00400011u;
// A code with its top bit set has no body: the four bytes that would be its length are the value
// itself. Such chunks are handled in the IsValue branches and need no EndChunk.
const uint32_t RhinoRM_LegacyReader_LayerState  = 0x80400033u;
const uint32_t RhinoRM_LegacyReader_LayerRef    = 0xA0000001u;
const uint32_t RhinoRM_LegacyReader_Rgb         = 0x80400001u;
const uint32_t RhinoRM_LegacyReader_RgbDisplay  = 0x80400006u;
const uint32_t RhinoRM_LegacyReader_Transparent = 0x80400004u;
const uint32_t RhinoRM_LegacyReader_TextureMap  = 0x00400002u;
const uint32_t RhinoRM_LegacyReader_BumpMap     = 0x00400003u;
const uint32_t RhinoRM_LegacyReader_MaterialId  = 0x00400007u;
const uint32_t RhinoRM_LegacyReader_Name        = 0x02000001u;
const uint32_t RhinoRM_LegacyReader_XData       = 0x40000001u;
const uint32_t RhinoRM_LegacyReader_ObjectId    = 0x0002FFFDu;
const uint32_t RhinoRM_LegacyReader_Light       = 0x00800001u;
const uint32_t RhinoRM_LegacyReader_EndMark     = 0xFFFFFFFFu;

//! The colour of a stored u32: red in the lowest byte.
RhinoBase_Color RhinoRM_LegacyReader_Color (int64_t theValue)
{
    // The narrowing to 32 bits drops any sign extension of the 64-bit value. 0x000080FF gives red
    // 255, green 128 and blue 0; the top byte is left to the caller, since for render colours it
    // holds the shine.
    const uint32_t  u = static_cast<uint32_t> (theValue);
    RhinoBase_Color c;
    c.R = static_cast<uint8_t> (u & 0xFF);
    c.G = static_cast<uint8_t> ((u >> 8) & 0xFF);
    c.B = static_cast<uint8_t> ((u >> 16) & 0xFF);
    return c;
}

//! The parameters over which a curve read here runs.
RhinoBase_Interval RhinoRM_LegacyReader_Domain (const RhinoBase_Curve& theCurve)
{
    RhinoBase_Interval aDomain;
    // A joined curve keeps its segment bounds in params, so the first and last are its domain.
    // ReadCurveStuff may also return a lone spline, which has knots and no params, hence the two
    // cases.
    if (theCurve.kind == RhinoBase_Curve::PolyCurve) {
        aDomain.T0 = theCurve.params.front();
        aDomain.T1 = theCurve.params.back();
    } else {
        // There are order + count - 2 knots, and the domain lies between the last knot of the
        // start group and the first of the end group. With order 4 and 4 points the knots 0 0 0 1
        // 1 1 give indices 2 and 3, so the domain is 0 to 1.
        aDomain.T0 = theCurve.knots[static_cast<size_t> (theCurve.order - 2)];
        aDomain.T1 = theCurve.knots[static_cast<size_t> (theCurve.count - 1)];
    }
    return aDomain;
}

//! The text of the kinds of object that are not read, by chunk code.
const char* RhinoRM_LegacyReader_SkippedKind (uint32_t theCode)
{
    // The text becomes the key under which Read counts the skipped objects, so codes that share a
    // text share one count. A null result means that the chunk is passed over without being
    // counted.
    switch (theCode) {
        case RhinoRM_LegacyReader_Light: return "light";
        case 0x00200004u: case 0x00200005u: case 0x00200006u: case 0x00200007u: case 0x00200008u: return "annotation";
        // The objects of the old Rhino I/O toolkit: no file at hand holds
        // one to check a reader of them against.
        case 0x00020008u: return "Rhino I/O toolkit NURBS curve";
        case 0x00020009u: return "Rhino I/O toolkit NURBS surface";
        case 0x0002000Bu: return "Rhino I/O toolkit B-rep";
        default: break;
    }
    return nullptr;
}

} // namespace

// The archive and the model are held by reference and must outlive the reader. The index of a new
// layer or material is taken from what the model already holds.
RhinoRM_LegacyReader::RhinoRM_LegacyReader (RhinoBase_Archive& theArchive, RhinoBase_Model& theModel)
    : myArchive (theArchive), myModel (theModel)
{}

// Walks the top-level chunk headers in the raw bytes, without an archive, and tells whether one of
// them is a table chunk. It stops with false when a length runs past the end of the data.
bool RhinoRM_LegacyReader::HasTables (const uint8_t* theData, size_t theSize)
{
    size_t aPos = 32;
    while (aPos + 8 <= theSize) {
        // The bytes are put together lowest first, which gives the same number on any host. Each
        // is widened to 32 bits before the shift, as a shift of the top byte by 24 could overflow
        // a signed int.
        const uint32_t aCode = static_cast<uint32_t> (theData[aPos]) | (static_cast<uint32_t> (theData[aPos + 1]) << 8)
                               | (static_cast<uint32_t> (theData[aPos + 2]) << 16) | (static_cast<uint32_t> (theData[aPos + 3]) << 24);
        const uint32_t aLength = static_cast<uint32_t> (theData[aPos + 4]) | (static_cast<uint32_t> (theData[aPos + 5]) << 8)
                                 | (static_cast<uint32_t> (theData[aPos + 6]) << 16) | (static_cast<uint32_t> (theData[aPos + 7]) << 24);
        // Just the upper half of the code is compared, so any code from 0x10000000 to 0x1000FFFF
        // counts as a table.
        if ((aCode & 0xFFFF0000u) == 0x10000000u) {
            return true;
        }
        aPos += 8;
        // A body follows the header only when the top bit is clear and the code is not 0;
        // otherwise the next header comes directly after these 8 bytes.
        if ((aCode & 0x80000000u) == 0 && aCode != 0) {
            // Compared with what is left instead of adding the length to the position, so that a
            // huge length cannot wrap around. The subtraction itself cannot go below 0, because
            // the loop has checked that the whole header fits.
            if (aLength > theSize - aPos) {
                break;
            }
            aPos += aLength;
        }
    }
    return false;
}

// Returns false only when cancelled; what was read until then stays in the model. Damage that is
// confined to one layer or object is handled here or in ReadObject, while structural errors leave
// through the exception. Fewer than 8 bytes at the end cannot hold a chunk header and end the
// loop.
bool RhinoRM_LegacyReader::Read (Base_ProgressStatus& theStatus)
{
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (myModel.fileSize));
    while (myArchive.Remaining() >= 8) {
        if (theStatus.WasCanceled()) {
            return false;
        }
        const RhinoBase_Archive::Chunk aChunk = myArchive.BeginChunk();
        if (aChunk.IsValue) {
            continue;
        }
        const Base_ProgressScope aChunkScope (aScope, static_cast<float> (aChunk.Length()));
        // Taken with the chunk already open, so that unwinding to it after an error closes the
        // nested chunks and leaves this one open for the SkipToLimit and EndChunk at the end of
        // the loop.
        const size_t             aDepth = myArchive.Depth();
        switch (aChunk.Code) {
            case RhinoRM_LegacyReader_Layer:
                try {
                    ReadLayer();
                } catch (const RhinoBase_Error& anError) {
                    // A structural error means that the chunk nesting itself cannot be relied on,
                    // so there is no known place from which to go on.
                    if (anError.IsStructural()) {
                        throw;
                    }
                    // Its place kept, so that the objects' indices still
                    // name the others.
                    VELTO_LOG_WARNING ("3dm file: the layer at byte " << aChunk.Begin << " cannot be read (" << anError.what()
                                                                      << "); it is left at its defaults");
                    myArchive.Unwind (aDepth);
                    RhinoBase_Layer aLayer;
                    aLayer.index = static_cast<int> (myModel.layers.size());
                    aLayer.name  = "Layer " + std::to_string (aLayer.index + 1);
                    myModel.layers.push_back (aLayer);
                }
                break;
            case RhinoRM_LegacyReader_Point:
            case RhinoRM_LegacyReader_Mesh:
            case RhinoRM_LegacyReader_Curve:
            case RhinoRM_LegacyReader_Face:
            case RhinoRM_LegacyReader_Shell:
                ReadObject (aChunk);
                break;
            default:
                if (const char* aKind = RhinoRM_LegacyReader_SkippedKind (aChunk.Code)) {
                    ++myModel.skipped[aKind];
                }
                break;
        }
        // The readers may stop before the end of the chunk, and skipped kinds are not read at all.
        // Moving to the limit first puts the archive at the next header in either case.
        myArchive.SkipToLimit();
        myArchive.EndChunk();
    }
    return true;
}

// Gives the text as UTF-8, which can be longer than the stored text. The whole stored length is
// consumed even when the text ends early, so that fields after it are read from the right place.
std::string RhinoRM_LegacyReader::V1String()
{
    // An i32 length and as many bytes, Latin-1; a 0 ends the text early.
    const size_t   n = myArchive.Count (1);
    std::string    aText;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = myArchive.U8();
        if (c == 0) {
            // With a length of 5 and the 0 at index 2, three bytes have been read and the
            // remaining 5 - 2 - 1 = 2 are passed over.
            myArchive.Skip (n - i - 1);
            break;
        }
        if (c < 0x80) {
            aText += static_cast<char> (c);
        } else {
            // Latin-1 codes are the first 256 of Unicode, so those from 0x80 take two bytes in
            // UTF-8: 0xE9 becomes 0xC3 0xA9.
            aText += static_cast<char> (0xC0 | (c >> 6));
            aText += static_cast<char> (0x80 | (c & 0x3F));
        }
    }
    return aText;
}

// Reads the nested chunks of an open layer chunk up to its limit or an end mark. Objects name
// layers by position, so the index is the place in the file's order, and a layer without a usable
// name is called after it, counting from 1.
void RhinoRM_LegacyReader::ReadLayer()
{
    RhinoBase_Layer aLayer;
    aLayer.index = static_cast<int> (myModel.layers.size());
    aLayer.name  = "Layer " + std::to_string (aLayer.index + 1);
    while (!myArchive.AtLimit()) {
        const RhinoBase_Archive::Chunk aChunk = myArchive.BeginChunk();
        if (aChunk.IsValue) {
            if (aChunk.Code == RhinoRM_LegacyReader_Rgb) {
                aLayer.color = RhinoRM_LegacyReader_Color (aChunk.Value);
            } else if (aChunk.Code == RhinoRM_LegacyReader_LayerState) {
                // Only the state 1 hides a layer; any other value leaves it visible.
                aLayer.visible = aChunk.Value != 1;
            } else if (aChunk.Code == RhinoRM_LegacyReader_EndMark) {
                break;
            }
            continue;
        }
        if (aChunk.Code == RhinoRM_LegacyReader_LayerName) {
            const std::string aName = V1String();
            if (!aName.empty()) {
                aLayer.name = aName;
            }
        }
        myArchive.SkipToLimit();
        myArchive.EndChunk();
    }
    myModel.layers.push_back (aLayer);
}

// Collects what the chunks around an object's geometry say of it. With theStop 0 it reads to the
// end mark or the limit, which suits points and meshes, whose attributes follow the geometry. With
// a code it halts before that chunk, which suits curves and faces, whose attributes come first.
// Chunks it does not know are passed over.
void RhinoRM_LegacyReader::ReadAttributes (RhinoBase_Attributes& theAttributes, Extra& theExtra, uint32_t theStop)
{
    while (!myArchive.AtLimit()) {
        // The code is only peeked at, so the stop chunk is still unopened when the caller asks
        // BeginLegacy for it.
        if (theStop != 0 && myArchive.PeekCode() == theStop) {
            return;
        }
        const RhinoBase_Archive::Chunk aChunk = myArchive.BeginChunk();
        if (aChunk.IsValue) {
            switch (aChunk.Code) {
                case RhinoRM_LegacyReader_LayerRef:
                    // Values outside this range leave the layer at its default, and the cast to
                    // int cannot overflow.
                    if (aChunk.Value >= 0 && aChunk.Value < 0x7FFFFFFF) {
                        theAttributes.layer = static_cast<int> (aChunk.Value);
                    }
                    break;
                case RhinoRM_LegacyReader_Rgb:
                    // The render colour, and in its top byte the shine in
                    // percent; white is no material.
                    if (aChunk.Value != 0xFFFFFF) {
                        theExtra.hasMaterial               = true;
                        theExtra.material.diffuse          = RhinoRM_LegacyReader_Color (aChunk.Value);
                        theExtra.material.shine            = std::min (1., (static_cast<uint32_t> (aChunk.Value) >> 24) / 100.)
                                                             * RhinoBase_Material::MaxShine;
                    }
                    break;
                case RhinoRM_LegacyReader_RgbDisplay:
                    theAttributes.color = RhinoRM_LegacyReader_Color (aChunk.Value);
                    break;
                case RhinoRM_LegacyReader_Transparent:
                    // 0 is opaque and must not create a material by itself. 255 gives a
                    // transparency of 1, and 51 gives 0.2.
                    if (aChunk.Value > 0 && aChunk.Value <= 255) {
                        theExtra.hasMaterial           = true;
                        theExtra.material.transparency = aChunk.Value / 255.;
                    }
                    break;
                case RhinoRM_LegacyReader_EndMark:
                    // When reading up to a stop chunk, an end mark does not finish the attributes,
                    // because the geometry is still to come.
                    if (theStop == 0) {
                        return;
                    }
                    break;
                default:
                    break;
            }
            continue;
        }
        switch (aChunk.Code) {
            case RhinoRM_LegacyReader_ObjectId:
                theAttributes.id = myArchive.Uuid();
                break;
            case RhinoRM_LegacyReader_Name:
                theAttributes.name = V1String();
                break;
            case RhinoRM_LegacyReader_TextureMap:
            case RhinoRM_LegacyReader_BumpMap:
                // Only the presence of a file name counts: the name is not kept, but it is enough
                // to give the object a material. If there is one already, the text is not even
                // read, and SkipToLimit passes over it.
                theExtra.hasMaterial = theExtra.hasMaterial || !V1String().empty();
                break;
            case RhinoRM_LegacyReader_MaterialId:
                if (myArchive.I32() == 1) {
                    const std::string aName = V1String();
                    if (!aName.empty()) {
                        theExtra.hasMaterial   = true;
                        theExtra.material.name = aName;
                    }
                }
                break;
            case RhinoRM_LegacyReader_XData: {
                // Data of a named kind: a text dot's text, an arrow's head.
                const size_t anIdSize   = myArchive.Count (1);
                const size_t aDataSize  = myArchive.Count (0);
                std::string  anId;
                for (size_t i = 0; i < anIdSize; ++i) {
                    const char c = static_cast<char> (myArchive.U8());
                    if (c == 0) {
                        myArchive.Skip (anIdSize - i - 1);
                        break;
                    }
                    anId += c;
                }
                if (aDataSize > myArchive.Remaining()) {
                    throw RhinoBase_Error ("3dm file: object data runs past its chunk");
                }
                // A hidden object names the layer it was on before Rhino 1
                // moved it to a hidden one: it stays there, as other
                // readers (rhino3dm) keep it.
                if (strcasecmp (anId.c_str(), "RhAnnotateArrow") == 0 && aDataSize == 24) {
                    theExtra.arrow   = myArchive.Point();
                    const RhinoBase_Point& v = theExtra.arrow;
                    theExtra.isArrow = std::sqrt (v.X * v.X + v.Y * v.Y + v.Z * v.Z) > 1e-12;
                } else if (strcasecmp (anId.c_str(), "RhAnnotateDot") == 0 && aDataSize > 0) {
                    theExtra.isDot = true;
                }
                break;
            }
            default:
                break;
        }
        myArchive.SkipToLimit();
        myArchive.EndChunk();
    }
}

// Opens the next chunk with the given code at the current level, passing over values and other
// chunks before it. The search only goes forward, so nested chunks must be asked for in file
// order. On success the chunk stays open and the caller owes one EndLegacy; on failure ReadObject
// unwinds whatever is open.
void RhinoRM_LegacyReader::BeginLegacy (uint32_t theCode)
{
    while (!myArchive.AtLimit()) {
        const RhinoBase_Archive::Chunk aChunk = myArchive.BeginChunk();
        if (aChunk.IsValue) {
            continue;
        }
        if (aChunk.Code == theCode) {
            return;
        }
        myArchive.SkipToLimit();
        myArchive.EndChunk();
    }
    char aText[96];
    std::snprintf (aText, sizeof (aText), "3dm file: chunk %08X is missing from an object of Rhino 1", theCode);
    throw RhinoBase_Error (aText);
}

// Closes the innermost open chunk from wherever reading stopped in it, so callers need not consume
// trailing fields.
void RhinoRM_LegacyReader::EndLegacy()
{
    myArchive.SkipToLimit();
    myArchive.EndChunk();
}

// Reads one NURBS curve from an open spline data chunk. The result has order + count - 2 knots
// and, when rational, homogeneous control points with the weight last. Forms outside the checked
// ranges are refused before anything is sized by them.
std::shared_ptr<RhinoBase_Curve> RhinoRM_LegacyReader::ReadSpline()
{
    std::shared_ptr<RhinoBase_Curve> c = std::make_shared<RhinoBase_Curve>();
    c->kind      = RhinoBase_Curve::Nurbs;
    c->dimension = myArchive.U8();
    // 0 polynomial, 1 rational of Euclidean points and their weights, 2
    // rational of homogeneous ones: the files mix 1 and 2 up, and both are
    // stored as Euclidean points.
    const uint8_t aRational = myArchive.U8();
    // Read as signed, so a byte above 127 becomes negative and fails the test for at least 2.
    const int8_t  anOrder   = static_cast<int8_t> (myArchive.U8());
    c->count                = myArchive.U16();
    const uint8_t aClosed   = myArchive.U8();
    myArchive.U8();
    if ((c->dimension != 2 && c->dimension != 3) || aRational > 2 || anOrder < 2 || c->count < anOrder || aClosed > 2) {
        throw RhinoBase_Error ("3dm file: a curve of Rhino 1 of an unknown form (dimension, order or points)");
    }
    c->order    = anOrder;
    c->rational = aRational != 0;
    myArchive.Skip (16 * static_cast<size_t> (c->dimension));
    const size_t aNbKnots = static_cast<size_t> (c->order + c->count - 2);
    const size_t aCvSize  = static_cast<size_t> (c->dimension + (c->rational ? 1 : 0));
    // Checked before the arrays are allocated, so a damaged count cannot ask for far more memory
    // than the chunk has bytes. Each value takes 8 bytes, and dividing the remainder avoids
    // multiplying the count further.
    if (aCvSize * static_cast<size_t> (c->count) > myArchive.Remaining() / 8) {
        throw RhinoBase_Error ("3dm file: a curve of Rhino 1 has more control points than its chunk holds");
    }
    // The end knots of a clamped end are stored once: bit 0 the start, bit
    // 1 the end.
    const int aClamped = c->order > 2 ? static_cast<int8_t> (myArchive.U8()) : 0;
    c->knots.reserve (aNbKnots);
    c->knots.push_back (myArchive.F64());
    if (aClamped % 2 != 0) {
        // Example with order 4, 5 points and both ends clamped: the file holds 0, 0.5 and 1. The
        // first is repeated to 3 knots, the next loop reads on to 5, and the last loop repeats the
        // final one, giving 0 0 0 0.5 1 1 1.
        c->knots.resize (static_cast<size_t> (c->order - 1), c->knots.front());
    }
    while (c->knots.size() < static_cast<size_t> (c->count)) {
        c->knots.push_back (myArchive.F64());
    }
    while (c->knots.size() < aNbKnots) {
        c->knots.push_back (aClamped >= 2 ? c->knots.back() : myArchive.F64());
    }
    c->cvs.resize (aCvSize * static_cast<size_t> (c->count));
    for (double& aValue : c->cvs) {
        aValue = myArchive.F64();
    }
    if (c->rational) {
        // Each control point is multiplied by its own weight, which stays as it is: the point (2,
        // 3) with weight 0.5 is stored as 1, 1.5, 0.5.
        for (size_t i = 0; i < c->cvs.size(); i += aCvSize) {
            for (size_t k = 0; k + 1 < aCvSize; ++k) {
                c->cvs[i + k] *= c->cvs[i + aCvSize - 1];
            }
        }
    }
    if (c->order == 2 && c->count == 2 && c->knots[0] > c->knots[1]) {
        // Rhino 1.0 wrote some lines with their knots reversed in sign.
        c->knots[0] = -c->knots[0];
        // Negating both restores the order while keeping the length: knots 0 and -5 become 0 and
        // 5.
        c->knots[1] = -c->knots[1];
    }
    // Written as a negated comparison so that a NaN at either end is refused as well.
    // ReadCurveStuff relies on this when it adds up the lengths of the segments.
    if (!(c->knots.front() < c->knots.back())) {
        throw RhinoBase_Error ("3dm file: a curve of Rhino 1 has an empty domain");
    }
    return c;
}

// Reads an open curve data chunk into one curve. Each segment is a spline chunk with its data
// chunk inside, and all must have the dimension stated for the whole.
std::shared_ptr<RhinoBase_Curve> RhinoRM_LegacyReader::ReadCurveStuff()
{
    // The dimension, whether closed, the segments (each a spline) and a box.
    const uint8_t aDimension = myArchive.U8();
    const int8_t  aClosed    = static_cast<int8_t> (myArchive.U8());
    const int16_t aNbSegments = myArchive.I16();
    if ((aDimension != 2 && aDimension != 3) || aClosed < -1 || aClosed > 2 || aNbSegments < 1) {
        throw RhinoBase_Error ("3dm file: a curve of Rhino 1 of an unknown form (dimension or segments)");
    }
    myArchive.Skip (16 * static_cast<size_t> (aDimension));
    if (static_cast<size_t> (aNbSegments) > myArchive.Remaining() / 8) {
        throw RhinoBase_Error ("3dm file: a curve of Rhino 1 has more segments than its chunk holds");
    }
    std::shared_ptr<RhinoBase_Curve> c = std::make_shared<RhinoBase_Curve>();
    c->kind      = RhinoBase_Curve::PolyCurve;
    c->dimension = aDimension;
    for (int16_t i = 0; i < aNbSegments; ++i) {
        BeginLegacy (RhinoRM_LegacyReader_Spline);
        BeginLegacy (RhinoRM_LegacyReader_Spline | RhinoRM_LegacyReader_Stuff);
        std::shared_ptr<RhinoBase_Curve> aSegment = ReadSpline();
        EndLegacy();
        EndLegacy();
        if (aSegment->dimension != aDimension) {
            throw RhinoBase_Error ("3dm file: a segment of a curve of Rhino 1 is not of the curve's dimension");
        }
        // The segments follow one another in the curve's parameter, each
        // over a span as long as its own domain.
        const RhinoBase_Interval aDomain = RhinoRM_LegacyReader_Domain (*aSegment);
        if (c->params.empty()) {
            c->params.push_back (aDomain.T0);
        }
        // Params gets one entry more than there are segments. Segments with domains 0 to 2 and 5
        // to 6 give 0, 2, 3: the first start is kept, and after it only the lengths count.
        c->params.push_back (c->params.back() + aDomain.Length());
        c->segments.push_back (aSegment);
    }
    // A single segment needs no wrapper and is returned as it is, with its own domain. Callers
    // therefore have to accept either kind of curve, as RhinoRM_LegacyReader_Domain does.
    if (c->segments.size() == 1) {
        return std::const_pointer_cast<RhinoBase_Curve> (c->segments.front());
    }
    return c;
}

// Reads a NURBS surface from an open surface data chunk. The two directions are stored in turn for
// each field, and the control points come out as 3 values, or 4 homogeneous ones when rational.
std::shared_ptr<RhinoBase_Surface> RhinoRM_LegacyReader::ReadSurfaceStuff()
{
    std::shared_ptr<RhinoBase_Surface> s = std::make_shared<RhinoBase_Surface>();
    s->kind      = RhinoBase_Surface::Nurbs;
    s->dimension = myArchive.U8();
    myArchive.U8();
    // Degrees and span counts are stored, the orders and point counts follow.
    const int8_t  aDegree[2] = {static_cast<int8_t> (myArchive.U8()), static_cast<int8_t> (myArchive.U8())};
    const uint16_t aSpans[2] = {myArchive.U16(), myArchive.U16()};
    int aRational = 0;
    for (int k = 0; k < 2; ++k) {
        const uint8_t r = myArchive.U8();
        // The two bytes are merged into one form for the surface: a 1 or 2 replaces what was found
        // before, and any other value is ignored.
        aRational       = r == 1 || r == 2 ? r : aRational;
    }
    const uint8_t aClosed[2]   = {myArchive.U8(), myArchive.U8()};
    const uint8_t aSingular[2] = {myArchive.U8(), myArchive.U8()};
    if (s->dimension != 3 || aDegree[0] < 1 || aDegree[1] < 1 || aSpans[0] < 1 || aSpans[1] < 1 || aClosed[0] > 2 || aClosed[1] > 2
        || aSingular[0] > 3 || aSingular[1] > 3) {
        throw RhinoBase_Error ("3dm file: a surface of Rhino 1 of an unknown form (dimension, degrees or spans)");
    }
    myArchive.Skip (48);
    s->rational = aRational != 0;
    size_t aNbCvs = 1;
    size_t aNbKnots = 0;
    for (int k = 0; k < 2; ++k) {
        s->order[k] = aDegree[k] + 1;
        // Degree 3 with 2 spans gives order 4, 5 points and 4 + 5 - 2 = 7 knots in that direction.
        s->count[k] = aDegree[k] + aSpans[k];
        aNbCvs *= static_cast<size_t> (s->count[k]);
        aNbKnots += static_cast<size_t> (s->order[k] + s->count[k] - 2);
    }
    const size_t aCvSize = s->rational ? 4 : 3;
    // Both totals are tested before any array is resized, so their sizes stay bounded by the bytes
    // left in the chunk.
    if (aNbCvs > myArchive.Remaining() / 8 / aCvSize || aNbKnots > myArchive.Remaining() / 8) {
        throw RhinoBase_Error ("3dm file: a surface of Rhino 1 has more control points than its chunk holds");
    }
    for (int k = 0; k < 2; ++k) {
        s->knots[k].resize (static_cast<size_t> (s->order[k] + s->count[k] - 2));
        for (double& aKnot : s->knots[k]) {
            aKnot = myArchive.F64();
        }
    }
    s->cvs.resize (aNbCvs * aCvSize);
    for (double& aValue : s->cvs) {
        aValue = myArchive.F64();
    }
    // Form 2 is homogeneous already and must not be multiplied again. Here, unlike for curves, the
    // stored form is believed.
    if (aRational == 1) {
        // Euclidean points and their weights: made homogeneous.
        for (size_t i = 0; i < s->cvs.size(); i += aCvSize) {
            for (size_t k = 0; k < 3; ++k) {
                s->cvs[i + k] *= s->cvs[i + 3];
            }
        }
    }
    return s;
}

// Joins pairs of trims to one edge. Entry i of theGlue names the mate of the i-th trim of theType,
// counted among the trims from theFirst on. With trims 4 and 7 of the type and the list 1, 0, trim
// 4 pairs with trim 7.
void RhinoRM_LegacyReader::Glue (RhinoBase_Brep& theBrep, size_t theFirst, int theType, const std::vector<int>& theGlue)
{
    std::vector<size_t> aTrims;
    for (size_t i = theFirst; i < theBrep.trims.size(); ++i) {
        if (theBrep.trims[i].type == theType) {
            aTrims.push_back (i);
        }
    }
    if (aTrims.size() != theGlue.size()) {
        // Not the trims the permutation pairs: left apart, each trim left
        // without an edge is refused below.
        return;
    }
    for (size_t i = 0; i < theGlue.size(); ++i) {
        if (theGlue[i] < 0 || static_cast<size_t> (theGlue[i]) >= aTrims.size()) {
            continue;
        }
        RhinoBase_Brep::Trim& t0 = theBrep.trims[aTrims[i]];
        RhinoBase_Brep::Trim& t1 = theBrep.trims[aTrims[static_cast<size_t> (theGlue[i])]];
        // Only a trim without an edge takes over that of its mate, and the edge then lists it too.
        // A pair named from both sides is thus joined once, since at its second entry both have an
        // edge. If neither has one, both stay without, for FinishBrep to refuse.
        if (t0.edge < 0 && t1.edge >= 0) {
            t0.edge = t1.edge;
            theBrep.edges[static_cast<size_t> (t1.edge)].trims.push_back (static_cast<int> (aTrims[i]));
        } else if (t1.edge < 0 && t0.edge >= 0) {
            t1.edge = t0.edge;
            theBrep.edges[static_cast<size_t> (t0.edge)].trims.push_back (static_cast<int> (aTrims[static_cast<size_t> (theGlue[i])]));
        }
    }
}

// Reads an open face data chunk and appends its surface, loops, trims, curves and edges to
// theBrep, which may already hold other faces. Indices are therefore taken from the current sizes
// of the lists, and an item's index is fixed before the item is added.
void RhinoRM_LegacyReader::ReadFace (RhinoBase_Brep& theBrep)
{
    const int32_t aFlip = myArchive.I32();
    myArchive.I32();
    const int32_t aBoundaries = myArchive.I32();
    if (aFlip < 0 || aFlip > 1 || aBoundaries < 0) {
        throw RhinoBase_Error ("3dm file: a face of Rhino 1 of an unknown form");
    }
    // The count of loops, doubled, plus one when the first is the outer
    // one (always so in the files of Rhino 1).
    if (aBoundaries % 2 == 0) {
        throw RhinoBase_Error ("3dm file: a face of Rhino 1 without its outer loop");
    }
    // The division drops the odd one: 3 stands for one loop and 5 for two. A stored 1 passes the
    // test above but gives no loop, and is refused below.
    const size_t aNbLoops = static_cast<size_t> (aBoundaries / 2);
    myArchive.Skip (48);
    std::vector<int> aGlue (myArchive.Count (2));
    for (int& g : aGlue) {
        g = myArchive.I16();
    }
    // Each loop needs at least the headers of its own chunk and of its data chunk, 8 bytes each,
    // hence the 16.
    if (aNbLoops == 0 || aNbLoops > myArchive.Remaining() / 16) {
        throw RhinoBase_Error ("3dm file: a face of Rhino 1 has more loops than its chunk holds, or none");
    }
    // Remembered so that the seams are sought among this face's trims alone; the pairing list read
    // above counts from the face's first seam trim.
    const size_t aFirstTrim = theBrep.trims.size();
    BeginLegacy (RhinoRM_LegacyReader_Surface);
    BeginLegacy (RhinoRM_LegacyReader_Surface | RhinoRM_LegacyReader_Stuff);
    theBrep.surfaces.push_back (ReadSurfaceStuff());
    EndLegacy();
    EndLegacy();
    RhinoBase_Brep::Face aFace;
    aFace.surface  = static_cast<int> (theBrep.surfaces.size() - 1);
    aFace.reversed = aFlip == 1;
    const int aFaceIndex = static_cast<int> (theBrep.faces.size());
    // Opens the next curve chunk and its data, and refuses a curve of the wrong dimension. A flat
    // curve in place of an edge's space curve would otherwise end up among the 3D curves.
    auto aCurve = [&] (size_t theDimension) {
        BeginLegacy (RhinoRM_LegacyReader_Curve);
        BeginLegacy (RhinoRM_LegacyReader_Curve | RhinoRM_LegacyReader_Stuff);
        std::shared_ptr<RhinoBase_Curve> c = ReadCurveStuff();
        EndLegacy();
        EndLegacy();
        if (static_cast<size_t> (c->dimension) != theDimension) {
            throw RhinoBase_Error ("3dm file: a trim of Rhino 1 has a curve of " + std::to_string (c->dimension) + " dimensions where "
                                   + std::to_string (theDimension) + " are expected");
        }
        return c;
    };
    for (size_t l = 0; l < aNbLoops; ++l) {
        BeginLegacy (RhinoRM_LegacyReader_Loop);
        BeginLegacy (RhinoRM_LegacyReader_Loop | RhinoRM_LegacyReader_Stuff);
        const int32_t aNbTrims = myArchive.I32();
        const int32_t aType    = myArchive.I32();
        if (aNbTrims < 1 || static_cast<size_t> (aNbTrims) > myArchive.Remaining() / 16 || aType < -1 || aType > 1) {
            throw RhinoBase_Error ("3dm file: a loop of Rhino 1 of an unknown type, or with more trims than its chunk holds");
        }
        myArchive.Skip (32);
        RhinoBase_Brep::Loop aLoop;
        aLoop.face = aFaceIndex;
        // The file's types 0, 1 and -1 become 1, 2 and 3 in the model.
        aLoop.type = aType == 0 ? 1 : aType == 1 ? 2 : 3;
        for (int32_t t = 0; t < aNbTrims; ++t) {
            BeginLegacy (RhinoRM_LegacyReader_Trim);
            BeginLegacy (RhinoRM_LegacyReader_Trim | RhinoRM_LegacyReader_Stuff);
            // Bit 0: the trim has its edge; bit 1: its mate is of the same
            // face (a seam); bit 2: of another face.
            const uint8_t aFlags   = myArchive.U8();
            const bool    isRev3d  = myArchive.I32() != 0;
            myArchive.I32();
            myArchive.I32();
            const double  a3d      = myArchive.F64();
            const double  a2d      = myArchive.F64();
            RhinoBase_Brep::Trim aTrim;
            // One number serves as the index of the trim and of its 2D curve, because each trim
            // adds exactly one of both. The edge and the loop below store it as the trim's index,
            // so the two lists must keep growing together.
            aTrim.curve        = static_cast<int> (theBrep.trims.size());
            aTrim.loop         = static_cast<int> (theBrep.loops.size());
            aTrim.rev3d        = isRev3d;
            aTrim.tolerance[0] = aTrim.tolerance[1] = std::isfinite (a2d) ? a2d : 0.;
            // The order of the tests decides: flags 3 (edge and seam) give type 3, flags 5 (edge
            // and other face) type 2, flags 1 type 1, and flags 0 type 4. As bit 1 is tested
            // first, the mask 6 only finds bit 2 here. Glue selects trims by these types.
            aTrim.type         = (aFlags & 2) ? 3 : (aFlags & 6) ? 2 : (aFlags & 1) ? 1 : 4;
            const std::shared_ptr<RhinoBase_Curve> aCurve2d = aCurve (2);
            aTrim.subDomain = RhinoRM_LegacyReader_Domain (*aCurve2d);
            theBrep.curves2d.push_back (aCurve2d);
            // Only the trim that carries the 3D curve makes an edge. Its mate keeps no edge of its
            // own until Glue gives it this one.
            if (aFlags & 1) {
                const std::shared_ptr<RhinoBase_Curve> aCurve3d = aCurve (3);
                RhinoBase_Brep::Edge anEdge;
                anEdge.curve     = static_cast<int> (theBrep.curves3d.size());
                anEdge.subDomain = RhinoRM_LegacyReader_Domain (*aCurve3d);
                anEdge.tolerance = std::isfinite (a3d) ? std::max (a3d, 0.) : 0.;
                anEdge.trims.push_back (aTrim.curve);
                theBrep.curves3d.push_back (aCurve3d);
                aTrim.edge = static_cast<int> (theBrep.edges.size());
                theBrep.edges.push_back (std::move (anEdge));
            }
            EndLegacy();
            EndLegacy();
            aLoop.trims.push_back (aTrim.curve);
            theBrep.trims.push_back (aTrim);
        }
        EndLegacy();
        EndLegacy();
        aFace.loops.push_back (static_cast<int> (theBrep.loops.size()));
        theBrep.loops.push_back (std::move (aLoop));
    }
    theBrep.faces.push_back (std::move (aFace));
    // The seams of the face, paired.
    Glue (theBrep, aFirstTrim, 3, aGlue);
}

// Reads an open polysurface data chunk: its pairing list first, then each face in its own pair of
// nested chunks. All faces go into the same theBrep, so that their trims can share edges.
void RhinoRM_LegacyReader::ReadShell (RhinoBase_Brep& theBrep)
{
    myArchive.I32();
    const int32_t aNbFaces = myArchive.I32();
    myArchive.Skip (48);
    std::vector<int> aGlue (myArchive.Count (2));
    for (int& g : aGlue) {
        g = myArchive.I16();
    }
    if (aNbFaces < 1 || static_cast<size_t> (aNbFaces) > myArchive.Remaining() / 16) {
        throw RhinoBase_Error ("3dm file: a polysurface of Rhino 1 has more faces than its chunk holds, or none");
    }
    for (int32_t f = 0; f < aNbFaces; ++f) {
        BeginLegacy (RhinoRM_LegacyReader_Face);
        BeginLegacy (RhinoRM_LegacyReader_Face | RhinoRM_LegacyReader_Stuff);
        ReadFace (theBrep);
        EndLegacy();
        EndLegacy();
    }
    // The edges shared by two faces, paired.
    Glue (theBrep, 0, 2, aGlue);
}

// Called once all pairing is done. A trim of type 4 may remain without an edge, since its flags
// promise neither an edge nor a mate; any other must have one by now. Vertices are placed last,
// when the edges are final.
void RhinoRM_LegacyReader::FinishBrep (RhinoBase_Brep& theBrep)
{
    for (const RhinoBase_Brep::Trim& t : theBrep.trims) {
        if (t.edge < 0 && t.type != 4) {
            // A mate that the file's pairing does not name: the face would
            // have a gap where the file has none.
            throw RhinoBase_Error ("3dm file: a trim of a polysurface of Rhino 1 is joined to no edge");
        }
    }
    RhinoRM_ObjectReader::PlaceLegacyVertices (theBrep);
}

// Expects the mesh data chunk to be the very next one, and closes it itself, so that the
// attributes after it can be read by ReadAttributes.
std::shared_ptr<RhinoBase_Mesh> RhinoRM_LegacyReader::ReadMesh()
{
    const RhinoBase_Archive::Chunk aChunk = myArchive.BeginChunk();
    if (aChunk.IsValue || aChunk.Code != RhinoRM_LegacyReader_MeshData) {
        throw RhinoBase_Error ("3dm file: a mesh of Rhino 1 of an unknown layout");
    }
    const int32_t aNbPoints  = myArchive.I32();
    const int32_t aNbFaces   = myArchive.I32();
    const bool    hasNormals = myArchive.I32() != 0;
    const bool    hasUvs     = myArchive.I32() != 0;
    const RhinoBase_Point aMin = myArchive.Point();
    const RhinoBase_Point aMax = myArchive.Point();
    // Points are 3 u16 across the box, faces 4 u16 (or i32 when there are
    // too many points), normals 3 i8, texture points 2 u16.
    const bool   isWide    = aNbPoints >= 65535;
    // For 1000 points with normals but no texture points and 500 faces this is 1000 * 9 + 500 * 8
    // = 13000 bytes. Counts of 0 or below give 0 and are refused, so the later sizes are positive
    // and covered by the chunk.
    const size_t aNbBytes  = aNbPoints > 0 && aNbFaces > 0
                                 ? static_cast<size_t> (aNbPoints) * (6 + (hasNormals ? 3 : 0) + (hasUvs ? 4 : 0))
                                       + static_cast<size_t> (aNbFaces) * (isWide ? 16 : 8)
                                 : 0;
    if (aNbBytes == 0 || aNbBytes > myArchive.Remaining()) {
        throw RhinoBase_Error ("3dm file: a mesh of Rhino 1 has more points or faces than its chunk holds, or none");
    }
    std::shared_ptr<RhinoBase_Mesh> m = std::make_shared<RhinoBase_Mesh>();
    const double aStep[3] = {(aMax.X - aMin.X) / 65535., (aMax.Y - aMin.Y) / 65535., (aMax.Z - aMin.Z) / 65535.};
    const double aBase[3] = {aMin.X, aMin.Y, aMin.Z};
    m->vertices.resize (3 * static_cast<size_t> (aNbPoints));
    for (size_t i = 0; i < m->vertices.size(); ++i) {
        // 0 lies on the lower side of the box and 65535 on the upper. With a box from 0 to 131.07
        // the step is 0.002, and 32768 becomes 65.536. A box that is flat in one direction has a
        // step of 0 there. The values run X, Y, Z for each point, hence i % 3.
        m->vertices[i] = static_cast<float> (aStep[i % 3] * myArchive.U16() + aBase[i % 3]);
    }
    m->faces.resize (4 * static_cast<size_t> (aNbFaces));
    for (int& anIndex : m->faces) {
        anIndex = isWide ? myArchive.I32() : myArchive.U16();
        // Checked here so that the faces of a returned mesh name existing points only.
        if (anIndex < 0 || anIndex >= aNbPoints) {
            throw RhinoBase_Error ("3dm file: a face of a mesh of Rhino 1 names point " + std::to_string (anIndex) + " of "
                                   + std::to_string (aNbPoints));
        }
    }
    if (hasNormals) {
        m->normals.resize (3 * static_cast<size_t> (aNbPoints));
        for (float& aValue : m->normals) {
            // The byte is signed: 127 becomes 1 and 0x81, which is -127, becomes -1.
            aValue = static_cast<float> (static_cast<int8_t> (myArchive.U8()) / 127.);
        }
    }
    if (hasUvs) {
        m->uvs.resize (2 * static_cast<size_t> (aNbPoints));
        for (float& aValue : m->uvs) {
            aValue = static_cast<float> (myArchive.U16() / 65535.);
        }
    }
    myArchive.SkipToLimit();
    myArchive.EndChunk();
    return m;
}

// Reads one object from its open chunk and adds it to the model, with its material if it has one.
// An error that is not structural costs just this object: it is logged, counted as skipped, and
// the chunk is left open for Read to close.
void RhinoRM_LegacyReader::ReadObject (const RhinoBase_Archive::Chunk& theChunk)
{
    std::shared_ptr<RhinoBase_Object> anObject = std::make_shared<RhinoBase_Object>();
    Extra                             anExtra;
    // Unset colours are white, as Rhino 1 rendered them.
    anExtra.material.diffuse.R = anExtra.material.diffuse.G = anExtra.material.diffuse.B = 255;
    const size_t                      aDepth = myArchive.Depth();
    // A mismatch in the object's bytes is told with the object: its
    // geometry is made of those bytes.
    myArchive.HoldCrcMismatches();
    try {
        switch (theChunk.Code) {
            case RhinoRM_LegacyReader_Point:
                anObject->kind = RhinoBase_Object::Point;
                anObject->type = 0x1;
                anObject->points.push_back (myArchive.Point());
                ReadAttributes (anObject->attributes, anExtra, 0);
                break;
            case RhinoRM_LegacyReader_Mesh:
                anObject->kind = RhinoBase_Object::Mesh;
                anObject->type = 0x20;
                anObject->mesh = ReadMesh();
                ReadAttributes (anObject->attributes, anExtra, 0);
                break;
            case RhinoRM_LegacyReader_Curve:
                anObject->kind = RhinoBase_Object::Curve;
                anObject->type = 0x4;
                // The attributes stand before the data chunk. BeginLegacy would pass over them
                // unread, so they have to be taken first.
                ReadAttributes (anObject->attributes, anExtra, RhinoRM_LegacyReader_Curve | RhinoRM_LegacyReader_Stuff);
                BeginLegacy (RhinoRM_LegacyReader_Curve | RhinoRM_LegacyReader_Stuff);
                anObject->curve = ReadCurveStuff();
                EndLegacy();
                break;
            default: {
                const bool isShell = theChunk.Code == RhinoRM_LegacyReader_Shell;
                const uint32_t aStuff = theChunk.Code | RhinoRM_LegacyReader_Stuff;
                anObject->kind = RhinoBase_Object::Brep;
                anObject->type = 0x10;
                ReadAttributes (anObject->attributes, anExtra, aStuff);
                BeginLegacy (aStuff);
                std::shared_ptr<RhinoBase_Brep> b = std::make_shared<RhinoBase_Brep>();
                if (isShell) {
                    ReadShell (*b);
                } else {
                    ReadFace (*b);
                }
                EndLegacy();
                // Comes after the pairing in ReadShell or ReadFace. Its error is caught below like
                // any other, so a polysurface with an unjoined trim is dropped as a whole.
                FinishBrep (*b);
                anObject->brep = b;
                break;
            }
        }
    } catch (const RhinoBase_Error& anError) {
        const std::vector<std::string> aMismatches = myArchive.ReleaseCrcMismatches();
        if (anError.IsStructural()) {
            throw;
        }
        std::for_each (aMismatches.begin(), aMismatches.end(), RhinoBase_Archive::WarnCrcMismatch);
        // Its data are damaged or of a form not known: the object is lost,
        // which the run must end with as a loss.
        char aText[96];
        std::snprintf (aText, sizeof (aText), " (in the object chunk %08X at byte %zu)", theChunk.Code, theChunk.Begin);
        VELTO_LOG_ERROR (anError.what() << " at byte " << myArchive.Position() << aText << "; the object is skipped");
        // Nested chunks can still be open at the point of the error; closing them down to the
        // object's own chunk lets Read go on with the next object.
        myArchive.Unwind (aDepth);
        ++myModel.skipped["unreadable object"];
        return;
    }
    const std::vector<std::string> aMismatches = myArchive.ReleaseCrcMismatches();
    if (!aMismatches.empty()) {
        // The shape is read from damaged bytes and may be wrong, unseen by
        // any check after this one: a loss the run must end with.
        VELTO_LOG_ERROR ("3dm file: object '" << anObject->attributes.name << "' (the object chunk at byte " << theChunk.Begin
                                              << ") fails the CRC of " << aMismatches.front()
                                              << (aMismatches.size() > 1 ? " and " + std::to_string (aMismatches.size() - 1) + " more" : std::string())
                                              << ": its geometry is read from damaged bytes and may be wrong");
    }
    if (anExtra.hasMaterial) {
        // The file's materials are its objects' render colours, one each;
        // the objects themselves take their layers' look.
        anExtra.material.index = static_cast<int> (myModel.materials.size());
        myModel.materials.push_back (anExtra.material);
    }
    // Only the count of dots is kept. A dot's material has already been added by now, and it stays
    // in the list although no object follows.
    if (anExtra.isDot) {
        ++myModel.skipped["text dot"];
        return;
    }
    if (anExtra.isArrow) {
        // An arrow is the line from its tail to its head (its head not
        // drawn), as later versions of Rhino read it.
        std::shared_ptr<RhinoBase_Curve> aLine = std::make_shared<RhinoBase_Curve>();
        aLine->kind      = RhinoBase_Curve::Line;
        aLine->p0        = anObject->points.front();
        aLine->p1.X      = aLine->p0.X + anExtra.arrow.X;
        aLine->p1.Y      = aLine->p0.Y + anExtra.arrow.Y;
        aLine->p1.Z      = aLine->p0.Z + anExtra.arrow.Z;
        // A domain from 0 to 1 puts the tail at the start and the head at the end: a tail at (1,
        // 0, 0) with the vector (0, 2, 0) gives a line to (1, 2, 0).
        aLine->domain.T1 = 1.;
        anObject->points.clear();
        anObject->kind  = RhinoBase_Object::Curve;
        anObject->type  = 0x4;
        anObject->curve = aLine;
    }
    myModel.objects.push_back (anObject);
}

} // namespace internal
} // namespace velto
