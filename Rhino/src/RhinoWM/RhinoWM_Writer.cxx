/*
 * Turns a model into the bytes of a 3dm file of a chosen version. Write creates the archive, then
 * emits the tables in a fixed order, each closed by an end mark, and finishes with a chunk that
 * holds the file's length. Records go through BeginComponent and EndComponent, which wrap the data
 * with the id of its class, while the methods for geometry write only the data between the two.
 * They share myArchive, so chunks opened in one method must be closed in step with the others.
 * Several records have two layouts, chosen by myVersion, and features a version lacks are dropped
 * or replaced by simpler ones.
 */
#include <RhinoWM_Writer.hxx>

#include <RhinoWM_Archive.hxx>

#include <Base_ProgressScope.hxx>

#include <algorithm>
#include <cstring>

namespace velto {
namespace internal {

namespace {

// This mark and the three below go out through ValueChunk: they have no body and need no EndChunk.
const uint32_t RhinoWM_Writer_EndOfTable = 0xFFFFFFFFu;
const uint32_t RhinoWM_Writer_ObjectType = 0x82000071u;
const uint32_t RhinoWM_Writer_ObjectEnd  = 0x8200007Fu;
const uint32_t RhinoWM_Writer_ClassEnd   = 0x80027FFFu;

// Table codes in the order of the file.
const uint32_t RhinoWM_Writer_Properties     = 0x10000014u;
const uint32_t RhinoWM_Writer_Settings       = 0x10000015u;
const uint32_t RhinoWM_Writer_Bitmaps        = 0x10000016u;
const uint32_t RhinoWM_Writer_TextureMapping = 0x10000025u;
const uint32_t RhinoWM_Writer_Materials      = 0x10000010u;
const uint32_t RhinoWM_Writer_Linetypes      = 0x10000023u;
const uint32_t RhinoWM_Writer_Layers         = 0x10000011u;
const uint32_t RhinoWM_Writer_Groups         = 0x10000018u;
const uint32_t RhinoWM_Writer_Fonts          = 0x10000019u;
const uint32_t RhinoWM_Writer_DimStyles      = 0x10000020u;
const uint32_t RhinoWM_Writer_Lights         = 0x10000012u;
const uint32_t RhinoWM_Writer_Hatches        = 0x10000022u;
const uint32_t RhinoWM_Writer_Definitions    = 0x10000021u;
const uint32_t RhinoWM_Writer_Objects        = 0x10000013u;
const uint32_t RhinoWM_Writer_History        = 0x10000026u;

// The classes of the records, parsed once: each object and layer begins
// with its class's id.
const RhinoBase_Uuid RhinoWM_Writer_LayerClass = RhinoBase_Uuid::FromString ("95809813-E985-11D3-BFE5-0010830122F0");
const RhinoBase_Uuid RhinoWM_Writer_MeshClass  = RhinoBase_Uuid::FromString ("4ED7D4E4-E947-11D3-BFE5-0010830122F0");
const RhinoBase_Uuid RhinoWM_Writer_MaterialClass = RhinoBase_Uuid::FromString ("60B5DBBC-E660-11D3-BFE4-0010830122F0");
const RhinoBase_Uuid RhinoWM_Writer_DefinitionClass = RhinoBase_Uuid::FromString ("26F8BFF6-2618-417F-A158-153D64A94989");
const RhinoBase_Uuid RhinoWM_Writer_ReferenceClass  = RhinoBase_Uuid::FromString ("F9CFB638-B9D4-4340-87E3-C56E7865D96A");
const RhinoBase_Uuid RhinoWM_Writer_NurbsCurveClass = RhinoBase_Uuid::FromString ("4ED7D4DD-E947-11D3-BFE5-0010830122F0");
const RhinoBase_Uuid RhinoWM_Writer_PolylineClass   = RhinoBase_Uuid::FromString ("4ED7D4E6-E947-11D3-BFE5-0010830122F0");
const RhinoBase_Uuid RhinoWM_Writer_PointClass      = RhinoBase_Uuid::FromString ("C3101A1D-F157-11D3-BFE7-0010830122F0");
const RhinoBase_Uuid RhinoWM_Writer_PointCloudClass = RhinoBase_Uuid::FromString ("2488F347-F8FA-11D3-BFEC-0010830122F0");
const RhinoBase_Uuid RhinoWM_Writer_NurbsSurfaceClass = RhinoBase_Uuid::FromString ("4ED7D4DE-E947-11D3-BFE5-0010830122F0");
const RhinoBase_Uuid RhinoWM_Writer_BrepClass         = RhinoBase_Uuid::FromString ("60B5DBC5-E660-11D3-BFE4-0010830122F0");
// The same code as the archive's version chunks. It is opened directly where the body starts with
// a single version byte instead of two 32-bit numbers.
const uint32_t RhinoWM_Writer_Anonymous       = 0x40008000u;

//! The box of control points of theStride numbers, theDimension of them
//! coordinates (homogeneous when theRational).
void RhinoWM_Writer_ControlBox (const std::vector<double>& theCvs, int theDimension, bool theRational, RhinoBase_Point& theMin,
                                RhinoBase_Point& theMax)
{
    // Numbers per control point: 4 for a rational curve in space, 2 for a plain one in the plane.
    const size_t aStride = static_cast<size_t> (theDimension) + (theRational ? 1 : 0);
    double       aMin[3] = { 0., 0., 0. }, aMax[3] = { 0., 0., 0. };
    for (size_t i = 0; i + aStride <= theCvs.size(); i += aStride) {
        // Homogeneous coordinates are divided by their weight, so (2, 4, 6) with weight 2 counts
        // as (1, 2, 3). A weight of zero is taken as 1 to avoid dividing by it.
        const double w = theRational && theCvs[i + aStride - 1] != 0. ? theCvs[i + aStride - 1] : 1.;
        for (int k = 0; k < theDimension && k < 3; ++k) {
            const double v = theCvs[i + k] / w;
            // The first point sets both bounds, so the starting zeros do not pull the box to the
            // origin. They remain for a coordinate the points do not have, and when there are no
            // points.
            aMin[k]        = i == 0 ? v : std::min (aMin[k], v);
            aMax[k]        = i == 0 ? v : std::max (aMax[k], v);
        }
    }
    theMin = RhinoBase_Point { aMin[0], aMin[1], aMin[2] };
    theMax = RhinoBase_Point { aMax[0], aMax[1], aMax[2] };
}

//! The first (theIsEnd false) or last control point of a clamped NURBS
//! curve, which is where it starts or ends.
RhinoBase_Point RhinoWM_Writer_CurveEnd (const RhinoBase_Curve& theCurve, bool theIsEnd)
{
    const size_t aStride = static_cast<size_t> (theCurve.dimension) + (theCurve.rational ? 1 : 0);
    // At least one whole point with x and y is needed; otherwise the default point is returned.
    // WriteBrep relies on this for trims that have no curve.
    if (theCurve.cvs.size() < aStride || theCurve.dimension < 2) {
        return RhinoBase_Point();
    }
    // The last point starts one stride before the end: with 8 numbers and a stride of 4, at index
    // 4.
    const double* p = &theCurve.cvs[theIsEnd ? theCurve.cvs.size() - aStride : 0];
    const double  w = theCurve.rational && p[aStride - 1] != 0. ? p[aStride - 1] : 1.;
    return RhinoBase_Point { p[0] / w, p[1] / w, theCurve.dimension > 2 ? p[2] / w : 0. };
}

const char RhinoWM_Writer_Comment[] = "Velto 3dm writer";

//! The value the file format takes for "not set".
const double RhinoWM_Writer_Unset = -1.23432101234321e+308;

} // namespace

// Only stores the settings; the archive is made in Write. theMetresPerUnit must not be zero,
// because WriteSettings divides by it.
RhinoWM_Writer::RhinoWM_Writer (int theVersion, uint32_t theUnit, double theMetresPerUnit, bool theIsParallel)
    : myVersion (theVersion), myUnit (theUnit), myMetresPerUnit (theMetresPerUnit), myIsParallel (theIsParallel)
{}

RhinoWM_Writer::~RhinoWM_Writer()
{}

uint32_t RhinoWM_Writer::Stamp (int theVersion)
{
    if (theVersion <= 5) {
        return 201307115u;
    }
    // A fixed day (2026, day 1) keeps two writes of one model equal.
    const uint32_t aDay = 26u * 367u + 1u;
    // For version 8 this is 8 * 8388608 + 9543 = 67118407, times 4 is 0x1000951C, and with the top
    // bit 0x9000951C. The version sits above the day, so a newer version gives a larger stamp.
    return 0x80000000u | ((static_cast<uint32_t> (theVersion) * 128u * 65536u + aDay) * 4u);
}

// A table without records still holds its end mark. With long lengths the body is the 12 bytes of
// that mark, with short ones 8.
void RhinoWM_Writer::WriteEmptyTable (uint32_t theCode)
{
    myArchive->BeginChunk (theCode);
    myArchive->ValueChunk (RhinoWM_Writer_EndOfTable, 0);
    myArchive->EndChunk();
}

void RhinoWM_Writer::WriteProperties()
{
    myArchive->BeginChunk (RhinoWM_Writer_Properties);
    // The unsigned stamp is widened before it is passed on, so its top bit is not taken for a
    // sign.
    myArchive->ValueChunk (0xA0000026u, static_cast<int64_t> (Stamp (myVersion)));
    myArchive->ValueChunk (RhinoWM_Writer_EndOfTable, 0);
    myArchive->EndChunk();
}

void RhinoWM_Writer::WriteSettings()
{
    myArchive->BeginChunk (RhinoWM_Writer_Settings);
    myArchive->BeginChunk (0x20008031u);
    myArchive->I32 (102);
    // The unit's code here and its size in metres further down both come from the constructor, so
    // callers must pass a pair that agrees.
    myArchive->U32 (myUnit);
    // One micrometre, in the file's unit.
    myArchive->F64 (1e-6 / myMetresPerUnit);
    // The tolerance just written scales with the unit: in millimetres, 0.001 metres each, it is
    // 1e-6 / 0.001 = 0.001. This value and the next are the same for any unit.
    myArchive->F64 (0.017453292519943295);
    myArchive->F64 (0.01);
    myArchive->I32 (0);
    myArchive->I32 (3);
    myArchive->F64 (myMetresPerUnit);
    myArchive->WString (std::string());
    myArchive->EndChunk();
    myArchive->ValueChunk (RhinoWM_Writer_EndOfTable, 0);
    myArchive->EndChunk();
}

// Leaves two chunks open, the class wrapper and the data chunk inside it, plus the record chunk
// around them when theRecord is not 0. A record of 0 is for geometry that sits inside something
// already open, such as a curve of a brep.
void RhinoWM_Writer::BeginComponent (uint32_t theRecord, const RhinoBase_Uuid& theClassId)
{
    if (theRecord != 0) {
        myArchive->BeginChunk (theRecord);
    }
    // The wrapper's code has bit 0x8000 clear and gets no CRC; the id and data chunks inside it
    // carry their own.
    myArchive->BeginChunk (0x00027FFAu);
    myArchive->BeginChunk (0x0002FFFBu);
    myArchive->Uuid (theClassId);
    myArchive->EndChunk();
    myArchive->BeginChunk (0x0002FFFCu);
}

// Closes the data chunk, then the class wrapper. A record chunk opened by BeginComponent stays
// open and is closed by the caller, which may first add more to it, as WriteObject could not do if
// it were closed here.
void RhinoWM_Writer::EndComponent()
{
    myArchive->EndChunk();
    // The end mark belongs inside the wrapper but after the data, so it must stand between the two
    // calls.
    myArchive->ValueChunk (RhinoWM_Writer_ClassEnd, 0);
    myArchive->EndChunk();
}

// The fields have no tags and are known by position alone, so their order and widths must not
// change under the version byte in front. Values the model does not hold are written as fixed ones
// to keep the places filled.
void RhinoWM_Writer::WriteLayer (const RhinoBase_Layer& theLayer, int theIndex)
{
    BeginComponent (0x20008050u, RhinoWM_Writer_LayerClass);
    myArchive->U8 (0x16);
    myArchive->I32 (theLayer.hidden ? 1 : 0);
    // The layer's position in the model, not a number of its own. Objects name their layer by
    // index, so layers must be written in the model's order.
    myArchive->I32 (theIndex);
    myArchive->I32 (-1);
    myArchive->I32 (theLayer.material);
    myArchive->I32 (0);
    myArchive->Color (theLayer.color);
    myArchive->I16 (0);
    myArchive->I16 (0);
    myArchive->F64 (0.);
    myArchive->F64 (1.);
    myArchive->WString (theLayer.name);
    myArchive->Bool (theLayer.visible);
    myArchive->I32 (-1);
    myArchive->Color (RhinoBase_Color { 0xFF, 0xFF, 0xFF, 0xFF });
    myArchive->F64 (0.);
    myArchive->Bool (false);
    myArchive->Uuid (theLayer.id);
    myArchive->Uuid (theLayer.parent);
    myArchive->Bool (true);
    EndComponent();
    myArchive->EndChunk();
}

// The two layouts share the middle part. Each branch leaves exactly one version chunk open: the
// outer one from version 6 on, where the inner component chunk is closed at once, and the only one
// before that. The single EndChunk ahead of EndComponent closes whichever it is.
void RhinoWM_Writer::WriteMaterial (const RhinoBase_Material& theMaterial)
{
    BeginComponent (0x20008040u, RhinoWM_Writer_MaterialClass);
    const bool isComponent = myVersion >= 6;
    if (isComponent) {
        myArchive->BeginVersionChunk (1, 0);
        // The component's id, index and name (bits 1, 4 and 8).
        myArchive->BeginVersionChunk (1, 0);
        myArchive->U32 (13);
        myArchive->Uuid (theMaterial.id);
        // The material's own index is used, unlike layers and definitions, which are numbered by
        // position.
        myArchive->I32 (theMaterial.index);
        myArchive->WString (theMaterial.name);
        myArchive->EndChunk();
    } else {
        myArchive->U8 (0x20);
        myArchive->BeginVersionChunk (1, 0);
        myArchive->Uuid (theMaterial.id);
        myArchive->I32 (theMaterial.index);
        myArchive->WString (theMaterial.name);
    }
    myArchive->Uuid (RhinoBase_Uuid());
    const RhinoBase_Color aWhite { 0xFF, 0xFF, 0xFF, 0 };
    // The last two colours have no source in the model, so white with an alpha of 0 fills their
    // places.
    for (const RhinoBase_Color& c : { theMaterial.ambient, theMaterial.diffuse, theMaterial.emission, theMaterial.specular, aWhite, aWhite }) {
        myArchive->Color (c);
    }
    // Reflectivity factor and reflectivity, then shine and transparency.
    myArchive->F64 (1.);
    myArchive->F64 (0.);
    myArchive->F64 (theMaterial.shine);
    myArchive->F64 (theMaterial.transparency);
    myArchive->BeginVersionChunk (1, 0);
    myArchive->U32 (0);
    myArchive->EndChunk();
    // These fields exist only in the newer layout; writing them in the older one would put bytes
    // in the chunk that its layout does not have.
    if (isComponent) {
        myArchive->I32 (0);
        for (int i = 0; i < 3; ++i) {
            myArchive->Bool (false);
        }
        myArchive->F64 (0.);
        myArchive->F64 (0.);
        myArchive->F64 (1.);
        myArchive->Uuid (RhinoBase_Uuid());
        myArchive->Bool (false);
    }
    myArchive->EndChunk();
    EndComponent();
    myArchive->EndChunk();
}

// Only x is turned round, 1 against -1, which is enough to make the box invalid. It takes the same
// six doubles as WriteBox.
void RhinoWM_Writer::WriteEmptyBox()
{
    // Minimum above maximum: readers compute the box.
    for (double v : { 1., 0., 0., -1., 0., 0. }) {
        myArchive->F64 (v);
    }
}

void RhinoWM_Writer::WriteDefinition (const RhinoBase_Definition& theDefinition, int theIndex)
{
    BeginComponent (0x20008076u, RhinoWM_Writer_DefinitionClass);
    // The member list, a count and then the ids, is the same in both layouts but stands at a
    // different place in each. Members are named by id, and their objects are written in the
    // object table.
    auto aMembers = [&]() {
        myArchive->I32 (static_cast<int32_t> (theDefinition.members.size()));
        for (const RhinoBase_Uuid& anId : theDefinition.members) {
            myArchive->Uuid (anId);
        }
    };
    if (myVersion >= 6) {
        myArchive->BeginVersionChunk (1, 0);
        // The component: a flag per field (0 absent, 1 present), then its value.
        myArchive->BeginChunk (0x40008002u);
        myArchive->I32 (1);
        myArchive->I32 (0);
        // Five flags in all, of which two are 0. An absent field still takes its flag byte, so
        // none of these can be left out without shifting the fields after it.
        myArchive->U8 (0);
        myArchive->U8 (1);
        myArchive->Uuid (theDefinition.id);
        myArchive->U8 (0);
        myArchive->U8 (1);
        myArchive->I32 (theIndex);
        myArchive->U8 (1);
        myArchive->WString (theDefinition.name);
        myArchive->EndChunk();
        myArchive->U32 (1);
        myArchive->BeginVersionChunk (1, 0);
        myArchive->U32 (0);
        myArchive->F64 (1.);
        myArchive->WString (std::string());
        myArchive->EndChunk();
        for (int i = 0; i < 3; ++i) {
            myArchive->WString (std::string());
        }
        WriteEmptyBox();
        myArchive->Bool (true);
        aMembers();
        myArchive->Bool (false);
        myArchive->EndChunk();
    } else {
        // The older layout puts the members before the name and does not hold the index, so
        // theIndex has no effect here.
        myArchive->U8 (0x10);
        myArchive->Uuid (theDefinition.id);
        aMembers();
        myArchive->WString (theDefinition.name);
        for (int i = 0; i < 3; ++i) {
            myArchive->WString (std::string());
        }
        WriteEmptyBox();
        myArchive->U32 (0);
        myArchive->WString (std::string());
    }
    EndComponent();
    myArchive->EndChunk();
}

void RhinoWM_Writer::WriteAttributes (const RhinoBase_Attributes& theAttributes)
{
    // Files before version 4 have no material table: colours only.
    RhinoBase_Attributes a = theAttributes;
    if (myVersion < 4) {
        // Write leaves the material table empty for these versions, so an index would point at
        // nothing.
        a.material       = -1;
        a.materialSource = 0;
    }
    myArchive->BeginChunk (0x02008072u);
    // From version 5 on, the id and layer are followed by tagged items, each a number and its
    // value, in rising order. Items at their default are left out: a visible, unnamed object with
    // mode 0 and no material has only items 6 and 13.
    if (myVersion >= 5) {
        myArchive->U8 (0x21);
        myArchive->Uuid (a.id);
        myArchive->I32 (a.layer);
        if (!a.name.empty()) {
            myArchive->U8 (1);
            myArchive->WString (a.name);
        }
        if (a.material >= 0) {
            myArchive->U8 (4);
            myArchive->I32 (a.material);
        }
        myArchive->U8 (6);
        myArchive->Color (a.color);
        if (!a.visible) {
            myArchive->U8 (11);
            myArchive->Bool (false);
        }
        if (a.mode != 0) {
            myArchive->U8 (12);
            myArchive->U8 (static_cast<uint8_t> (a.mode));
        }
        myArchive->U8 (13);
        myArchive->U8 (static_cast<uint8_t> (a.colorSource));
        if (a.materialSource != 0) {
            myArchive->U8 (16);
            myArchive->U8 (static_cast<uint8_t> (a.materialSource));
        }
        // Item 0 ends the list. Without it the next bytes would be taken for another item.
        myArchive->U8 (0);
    } else {
        // The older layout has no tags, so each field is written even at its default, and the name
        // may be an empty text.
        myArchive->U8 (0x12);
        myArchive->Uuid (a.id);
        myArchive->I32 (a.layer);
        myArchive->I32 (a.material);
        myArchive->Color (a.color);
        myArchive->I16 (0);
        myArchive->I16 (0);
        myArchive->F64 (0.);
        myArchive->F64 (1.);
        myArchive->I32 (1);
        myArchive->U8 (static_cast<uint8_t> (a.mode));
        myArchive->U8 (static_cast<uint8_t> (a.colorSource));
        myArchive->U8 (0);
        myArchive->U8 (static_cast<uint8_t> (a.materialSource));
        myArchive->WString (a.name);
        myArchive->WString (std::string());
        myArchive->I32 (0);
        myArchive->Bool (a.visible);
    }
    myArchive->EndChunk();
}

// Writes the data of one mesh, for an object of its own or for a face of a brep. The order is
// counts, domains, boxes, faces, then the vertex buffers, where a buffer without data still takes
// its place as a size of 0.
void RhinoWM_Writer::WriteMesh (const RhinoBase_Mesh& m)
{
    const size_t aNbVertices = m.NumberOfVertices();
    const size_t aNbFaces    = m.NumberOfFaces();
    myArchive->U8 (0x35);
    myArchive->I32 (static_cast<int32_t> (aNbVertices));
    myArchive->I32 (static_cast<int32_t> (aNbFaces));
    // Texture and surface domains unset, no packed scale.
    for (int i = 0; i < 8; ++i) {
        myArchive->F64 (RhinoWM_Writer_Unset);
    }
    myArchive->F64 (0.);
    myArchive->F64 (0.);
    // Bounding boxes of vertices, normals and texture points left empty
    // (minimum above maximum): readers compute them.
    for (int k = 0; k < 2; ++k) {
        for (float v : { 1.f, 1.f, 1.f, -1.f, -1.f, -1.f }) {
            myArchive->F32 (v);
        }
    }
    for (float v : { 1.f, 1.f, -1.f, -1.f }) {
        myArchive->F32 (v);
    }
    myArchive->I32 (-1);
    for (int i = 0; i < 5; ++i) {
        myArchive->U8 (0);
    }
    // A mesh without faces has no index width either: the field is left out, not written as 0.
    if (aNbFaces > 0) {
        // The narrowest width that holds the vertex indices: 255 vertices use 1 byte, 256 use 2,
        // and 65536 use 4. The choice rests on the number of vertices, so the face indices must be
        // below it.
        const int aSize = aNbVertices < 256 ? 1 : aNbVertices < 65536 ? 2 : 4;
        myArchive->I32 (aSize);
        for (int anIndex : m.faces) {
            if (aSize == 1) {
                myArchive->U8 (static_cast<uint8_t> (anIndex));
            } else if (aSize == 2) {
                myArchive->U16 (static_cast<uint16_t> (anIndex));
            } else {
                myArchive->I32 (anIndex);
            }
        }
    }
    // The floats are taken as they lie in memory, without the byte ordering of F32, so the result
    // is little-endian only on a little-endian host.
    myArchive->CompressedBuffer (reinterpret_cast<const uint8_t*> (m.vertices.data()), m.vertices.size() * sizeof (float));
    // Normals, texture points and colours of every vertex or none (readers
    // then compute normals); curvatures and the rest stay empty.
    const bool hasNormals = m.normals.size() == m.vertices.size();
    // Two numbers per vertex: 100 vertices need 200. Any other length drops the buffer, because a
    // partial one could not be matched to the vertices.
    const bool hasUVs     = m.uvs.size() == 2 * aNbVertices;
    const bool hasColors  = m.colors.size() == aNbVertices;
    myArchive->CompressedBuffer (reinterpret_cast<const uint8_t*> (m.normals.data()), hasNormals ? m.normals.size() * sizeof (float) : 0);
    myArchive->CompressedBuffer (reinterpret_cast<const uint8_t*> (m.uvs.data()), hasUVs ? m.uvs.size() * sizeof (float) : 0);
    // An empty buffer is its size alone, the same four bytes CompressedBuffer writes for no data.
    myArchive->U32 (0);
    std::vector<uint8_t> aColors;
    if (hasColors) {
        aColors.reserve (4 * aNbVertices);
        for (const RhinoBase_Color& c : m.colors) {
            // Packed by hand as four bytes in a fixed order, so the buffer does not depend on how
            // the colour type is laid out.
            aColors.insert (aColors.end(), { c.R, c.G, c.B, c.A });
        }
    }
    myArchive->CompressedBuffer (aColors.data(), aColors.size());
    // Six more empty buffers, keeping the number and order of the buffers fixed.
    for (int i = 4; i < 10; ++i) {
        myArchive->U32 (0);
    }
    // No texture mapping: a nil mapping with the identity transformation.
    myArchive->BeginVersionChunk (1, 1);
    myArchive->Uuid (RhinoBase_Uuid());
    myArchive->U32 (0);
    myArchive->Xform (RhinoBase_Xform());
    myArchive->U32 (0);
    myArchive->EndChunk();
    myArchive->U8 (0);
    myArchive->U8 (0);
    myArchive->U8 (0);
}

// WriteObject passes only curves with at least two points and one parameter per point, so a single
// count serves for both lists. The class id chosen there must match the layout chosen here.
void RhinoWM_Writer::WritePolyline (const RhinoBase_Curve& theCurve)
{
    const int32_t aCount = static_cast<int32_t> (theCurve.points.size());
    if (myVersion >= 3) {
        myArchive->U8 (0x10);
        myArchive->I32 (aCount);
        for (const RhinoBase_Point& aPoint : theCurve.points) {
            myArchive->Point (aPoint);
        }
        myArchive->I32 (aCount);
        for (double aParam : theCurve.params) {
            myArchive->F64 (aParam);
        }
        myArchive->I32 (theCurve.dimension);
        return;
    }
    // Readers of version 2 files know no polyline class: the same curve as
    // a NURBS curve of degree 1, its knots the polyline's parameters.
    myArchive->U8 (0x10);
    myArchive->I32 (theCurve.dimension);
    myArchive->I32 (0);
    // Order 2 means degree 1. In this format a NURBS curve has order + count - 2 knots, which for
    // order 2 is just the number of points: 5 points take 5 knots, one for each parameter.
    myArchive->I32 (2);
    myArchive->I32 (aCount);
    myArchive->I32 (0);
    myArchive->I32 (0);
    WriteEmptyBox();
    myArchive->I32 (aCount);
    for (double aParam : theCurve.params) {
        myArchive->F64 (aParam);
    }
    myArchive->I32 (aCount);
    for (const RhinoBase_Point& aPoint : theCurve.points) {
        myArchive->Point (aPoint);
    }
}

void RhinoWM_Writer::WriteBox (const RhinoBase_Point& theMin, const RhinoBase_Point& theMax)
{
    myArchive->Point (theMin);
    myArchive->Point (theMax);
}

// Writes the data of a curve for both objects and the curve tables of a brep. Knots and control
// points go out as the model holds them, so rational points stay homogeneous, with their weight
// last.
void RhinoWM_Writer::WriteNurbsCurve (const RhinoBase_Curve& c)
{
    myArchive->U8 (0x10);
    myArchive->I32 (c.dimension);
    myArchive->I32 (c.rational ? 1 : 0);
    myArchive->I32 (c.order);
    myArchive->I32 (c.count);
    myArchive->I32 (0);
    myArchive->I32 (0);
    RhinoBase_Point aMin, aMax;
    // The points are divided by their weights for the box. With positive weights a NURBS curve
    // lies within the hull of its control points, so this box holds it without evaluating the
    // curve.
    RhinoWM_Writer_ControlBox (c.cvs, c.dimension, c.rational, aMin, aMax);
    WriteBox (aMin, aMax);
    myArchive->I32 (static_cast<int32_t> (c.knots.size()));
    for (double aKnot : c.knots) {
        myArchive->F64 (aKnot);
    }
    // The count is in points, not numbers: a rational curve in space with 4 points writes 4 and
    // then 16 doubles.
    myArchive->I32 (c.count);
    for (double aValue : c.cvs) {
        myArchive->F64 (aValue);
    }
}

// Like WriteNurbsCurve, but with an order, a count and a knot list for each of two directions. The
// dimension is fixed at 3, so a control point must have 3 numbers, or 4 when rational.
void RhinoWM_Writer::WriteNurbsSurface (const RhinoBase_Surface& s)
{
    myArchive->U8 (0x10);
    myArchive->I32 (3);
    myArchive->I32 (s.rational ? 1 : 0);
    myArchive->I32 (s.order[0]);
    myArchive->I32 (s.order[1]);
    myArchive->I32 (s.count[0]);
    myArchive->I32 (s.count[1]);
    myArchive->I32 (0);
    myArchive->I32 (0);
    RhinoBase_Point aMin, aMax;
    RhinoWM_Writer_ControlBox (s.cvs, 3, s.rational, aMin, aMax);
    WriteBox (aMin, aMax);
    for (int d = 0; d < 2; ++d) {
        myArchive->I32 (static_cast<int32_t> (s.knots[d].size()));
        for (double aKnot : s.knots[d]) {
            myArchive->F64 (aKnot);
        }
    }
    // One count for the whole grid: 4 by 5 points give 20. The points follow in the order the
    // model keeps them.
    myArchive->I32 (s.count[0] * s.count[1]);
    for (double aValue : s.cvs) {
        myArchive->F64 (aValue);
    }
}

// Writes the tables of a brep: plane curves, space curves, surfaces, vertices, edges, trims, loops
// and faces, then the box and the meshes of the faces. The tables refer to one another by
// position, so no entry may be dropped or moved while writing.
void RhinoWM_Writer::WriteBrep (const RhinoBase_Brep& b)
{
    auto anIndices = [&] (const std::vector<int>& theList) {
        myArchive->I32 (static_cast<int32_t> (theList.size()));
        for (int i : theList) {
            myArchive->I32 (i);
        }
    };
    // Each table is an ANON chunk of a version, a count and the items.
    auto aTable = [&] (uint8_t theVersion, size_t theCount, auto theItem) {
        myArchive->BeginChunk (RhinoWM_Writer_Anonymous);
        myArchive->U8 (theVersion);
        myArchive->I32 (static_cast<int32_t> (theCount));
        for (size_t i = 0; i < theCount; ++i) {
            theItem (i);
        }
        myArchive->EndChunk();
    };
    auto aCurves = [&] (const std::vector<RhinoBase_CurvePtr>& theCurves) {
        aTable (0x10, theCurves.size(), [&] (size_t i) {
            // A missing curve keeps its place as a 0 with nothing after it. Skipping it would
            // shift the curve numbers that edges and trims use.
            myArchive->I32 (theCurves[i] ? 1 : 0);
            if (theCurves[i]) {
                BeginComponent (0, RhinoWM_Writer_NurbsCurveClass);
                WriteNurbsCurve (*theCurves[i]);
                EndComponent();
            }
        });
    };
    myArchive->U8 (0x32);
    aCurves (b.curves2d);
    aCurves (b.curves3d);
    aTable (0x10, b.surfaces.size(), [&] (size_t i) {
        myArchive->I32 (b.surfaces[i] ? 1 : 0);
        if (b.surfaces[i]) {
            BeginComponent (0, RhinoWM_Writer_NurbsSurfaceClass);
            WriteNurbsSurface (*b.surfaces[i]);
            EndComponent();
        }
    });
    // A vertex lists the edges at it, a closed edge twice.
    std::vector<std::vector<int>> aVertexEdges (b.vertices.size());
    // The lists are gathered from the edges, since the vertices' own records are written first.
    // Edge 2 from vertex 0 to 1 is added to both lists; edge 3 from vertex 1 back to 1 is added to
    // that list twice. An end without a vertex, such as -1, is passed over.
    for (size_t e = 0; e < b.edges.size(); ++e) {
        for (int v : b.edges[e].vertex) {
            if (v >= 0 && static_cast<size_t> (v) < aVertexEdges.size()) {
                aVertexEdges[v].push_back (static_cast<int> (e));
            }
        }
    }
    aTable (0x10, b.vertices.size(), [&] (size_t i) {
        myArchive->I32 (static_cast<int32_t> (i));
        myArchive->Point (b.vertices[i].point);
        anIndices (aVertexEdges[i]);
        myArchive->F64 (b.vertices[i].tolerance);
    });
    aTable (0x10, b.edges.size(), [&] (size_t i) {
        const RhinoBase_Brep::Edge& e = b.edges[i];
        myArchive->I32 (static_cast<int32_t> (i));
        myArchive->I32 (e.curve);
        myArchive->I32 (e.reversed ? 1 : 0);
        myArchive->F64 (e.subDomain.T0);
        myArchive->F64 (e.subDomain.T1);
        myArchive->I32 (e.vertex[0]);
        myArchive->I32 (e.vertex[1]);
        anIndices (e.trims);
        myArchive->F64 (e.tolerance);
        if (myVersion >= 3) {
            // Newer versions hold two ranges per edge; both are given the same one.
            myArchive->F64 (e.subDomain.T0);
            myArchive->F64 (e.subDomain.T1);
        }
    });
    aTable (0x10, b.trims.size(), [&] (size_t i) {
        const RhinoBase_Brep::Trim& t = b.trims[i];
        myArchive->I32 (static_cast<int32_t> (i));
        myArchive->I32 (t.curve);
        myArchive->F64 (t.subDomain.T0);
        myArchive->F64 (t.subDomain.T1);
        myArchive->I32 (t.edge);
        myArchive->I32 (t.vertex[0]);
        myArchive->I32 (t.vertex[1]);
        myArchive->I32 (t.rev3d ? 1 : 0);
        myArchive->I32 (t.type);
        myArchive->I32 (t.iso);
        myArchive->I32 (t.loop);
        myArchive->F64 (t.tolerance[0]);
        myArchive->F64 (t.tolerance[1]);
        // Both branches fill the same 48 bytes: two doubles and 32 zero bytes in the first, two
        // points of three doubles in the second.
        if (myVersion >= 3) {
            // The domain, then the proxy's flags (not reversed) and room.
            myArchive->F64 (t.subDomain.T0);
            myArchive->F64 (t.subDomain.T1);
            for (int k = 0; k < 32; ++k) {
                myArchive->U8 (0);
            }
        } else {
            const bool             isCurve = t.curve >= 0 && static_cast<size_t> (t.curve) < b.curves2d.size() && b.curves2d[t.curve];
            const RhinoBase_Curve  anEmpty;
            // Version 2 stores where the trim starts and ends instead of its domain. A trim whose
            // curve is missing or out of range borrows an empty curve, for which
            // RhinoWM_Writer_CurveEnd returns the default point.
            const RhinoBase_Curve& c = isCurve ? *b.curves2d[t.curve] : anEmpty;
            myArchive->Point (RhinoWM_Writer_CurveEnd (c, false));
            myArchive->Point (RhinoWM_Writer_CurveEnd (c, true));
        }
        myArchive->F64 (0.);
        myArchive->F64 (0.);
    });
    aTable (0x10, b.loops.size(), [&] (size_t i) {
        myArchive->I32 (static_cast<int32_t> (i));
        anIndices (b.loops[i].trims);
        myArchive->I32 (b.loops[i].type);
        myArchive->I32 (b.loops[i].face);
    });
    // Written out by hand because aTable closes its chunk right after the items, and here one nil
    // id per face still has to follow inside the same chunk.
    myArchive->BeginChunk (RhinoWM_Writer_Anonymous);
    myArchive->U8 (0x11);
    myArchive->I32 (static_cast<int32_t> (b.faces.size()));
    for (size_t i = 0; i < b.faces.size(); ++i) {
        myArchive->I32 (static_cast<int32_t> (i));
        anIndices (b.faces[i].loops);
        myArchive->I32 (b.faces[i].surface);
        myArchive->I32 (b.faces[i].reversed ? 1 : 0);
        myArchive->I32 (0);
    }
    for (size_t i = 0; i < b.faces.size(); ++i) {
        myArchive->Uuid (RhinoBase_Uuid());
    }
    myArchive->EndChunk();
    WriteBox (b.boxMin, b.boxMax);
    // Two chunks, first the render meshes and then the analysis meshes. Neither holds a count, so
    // there must be exactly one flag byte per face; a list shorter than the faces is filled up
    // with 0 flags.
    for (const std::vector<RhinoBase_MeshPtr>* aMeshes : { &b.renderMeshes, &b.analysisMeshes }) {
        myArchive->BeginChunk (RhinoWM_Writer_Anonymous);
        for (size_t i = 0; i < b.faces.size(); ++i) {
            const RhinoBase_MeshPtr aMesh = i < aMeshes->size() ? (*aMeshes)[i] : RhinoBase_MeshPtr();
            myArchive->U8 (aMesh ? 1 : 0);
            if (aMesh) {
                BeginComponent (0, RhinoWM_Writer_MeshClass);
                WriteMesh (*aMesh);
                EndComponent();
            }
        }
        myArchive->EndChunk();
    }
    myArchive->I32 (b.solid);
}

// Called from version 3 on only; WriteObject splits a cloud into single points for version 2.
void RhinoWM_Writer::WritePointCloud (const std::vector<RhinoBase_Point>& thePoints, const std::vector<RhinoBase_Color>& theColors)
{
    myArchive->U8 (0x12);
    myArchive->I32 (static_cast<int32_t> (thePoints.size()));
    for (const RhinoBase_Point& aPoint : thePoints) {
        myArchive->Point (aPoint);
    }
    // The world xy plane and its equation z = 0.
    for (double v : { 0., 0., 0., 1., 0., 0., 0., 1., 0., 0., 0., 1., 0., 0., 1., 0. }) {
        // Sixteen numbers: the origin, the x, y and z axes, then the four coefficients of the
        // equation.
        myArchive->F64 (v);
    }
    WriteEmptyBox();
    // Flags, no normals, colours of every point or none, no hidden flags.
    myArchive->I32 (0);
    myArchive->I32 (0);
    // With fewer or more colours than points none are written, and the count is 0.
    const bool hasColors = theColors.size() == thePoints.size();
    myArchive->I32 (hasColors ? static_cast<int32_t> (theColors.size()) : 0);
    if (hasColors) {
        for (const RhinoBase_Color& c : theColors) {
            myArchive->Color (c);
        }
    }
    myArchive->I32 (0);
}

// Writes one object record: its type, the geometry wrapped in its class, the attributes and an end
// mark. The flags below settle what can be written before a chunk is opened, so an object that
// fails the checks leaves no bytes behind.
void RhinoWM_Writer::WriteObject (const RhinoBase_Object& theObject)
{
    const bool isMesh      = theObject.kind == RhinoBase_Object::Mesh && theObject.mesh;
    // Write leaves out the definitions table for version 2, so a reference would have nothing to
    // name and the object is skipped.
    const bool isReference = theObject.kind == RhinoBase_Object::Reference && myVersion >= 3;
    const bool isPolyline  = theObject.kind == RhinoBase_Object::Curve && theObject.curve
                            && theObject.curve->kind == RhinoBase_Curve::Polyline && theObject.curve->points.size() >= 2
                            && theObject.curve->params.size() == theObject.curve->points.size();
    // A curve needs at least as many control points as its order: a cubic one, of order 4, needs
    // 4.
    const bool isNurbs     = theObject.kind == RhinoBase_Object::Curve && theObject.curve
                        && theObject.curve->kind == RhinoBase_Curve::Nurbs && theObject.curve->order >= 2
                        && theObject.curve->count >= theObject.curve->order;
    const bool isCloud = theObject.kind == RhinoBase_Object::PointCloud && !theObject.points.empty();
    if (isCloud && myVersion < 3) {
        // Version 2 files have no point clouds: a point object per point,
        // as other writers of that version do.
        RhinoBase_Object aPoint = theObject;
        aPoint.kind             = RhinoBase_Object::Point;
        for (size_t i = 0; i < theObject.points.size(); ++i) {
            aPoint.points.assign (1, theObject.points[i]);
            // Each point needs an id of its own, so the number i + 1 is spread over two fields: 12
            // bits in Data3 and the rest mixed into Data2. Point 0 gets Data3 0x4001 and an
            // unchanged Data2; point 4095 gives 4096, so Data3 is 0x4000 and the lowest bit of
            // Data2 is flipped.
            aPoint.attributes.id.Data2 = static_cast<uint16_t> (theObject.attributes.id.Data2 ^ ((i + 1) >> 12));
            aPoint.attributes.id.Data3 = static_cast<uint16_t> (0x4000 | ((i + 1) & 0x0FFF));
            // The call goes one level deep: the copy is now a point object with a single point,
            // and keeps the cloud's other attributes.
            WriteObject (aPoint);
        }
        return;
    }
    const bool isPoint = theObject.kind == RhinoBase_Object::Point && theObject.points.size() == 1;
    const bool isBrep  = theObject.kind == RhinoBase_Object::Brep && theObject.brep;
    if (!isMesh && !isReference && !isPolyline && !isNurbs && !isCloud && !isPoint && !isBrep) {
        return;
    }
    myArchive->BeginChunk (0x20008070u);
    myArchive->ValueChunk (RhinoWM_Writer_ObjectType,
                           isMesh ? 0x20 : isBrep ? 0x10 : isReference ? 0x1000 : isPolyline || isNurbs ? 4 : isCloud ? 2 : 1);
    if (isBrep) {
        BeginComponent (0, RhinoWM_Writer_BrepClass);
        WriteBrep (*theObject.brep);
    } else if (isMesh) {
        BeginComponent (0, RhinoWM_Writer_MeshClass);
        WriteMesh (*theObject.mesh);
    } else if (isPolyline) {
        // For version 2 WritePolyline emits a NURBS curve, so the class id has to change with it.
        BeginComponent (0, myVersion >= 3 ? RhinoWM_Writer_PolylineClass : RhinoWM_Writer_NurbsCurveClass);
        WritePolyline (*theObject.curve);
    } else if (isNurbs) {
        BeginComponent (0, RhinoWM_Writer_NurbsCurveClass);
        WriteNurbsCurve (*theObject.curve);
    } else if (isCloud) {
        BeginComponent (0, RhinoWM_Writer_PointCloudClass);
        WritePointCloud (theObject.points, theObject.colors);
    } else if (isPoint) {
        BeginComponent (0, RhinoWM_Writer_PointClass);
        myArchive->U8 (0x10);
        myArchive->Point (theObject.points.front());
    } else {
        BeginComponent (0, RhinoWM_Writer_ReferenceClass);
        myArchive->U8 (0x10);
        myArchive->Uuid (theObject.definition);
        myArchive->Xform (theObject.xform);
        WriteEmptyBox();
    }
    // The geometry must be closed first: the attributes stand beside the class wrapper in the
    // record, not within it.
    EndComponent();
    WriteAttributes (theObject.attributes);
    myArchive->ValueChunk (RhinoWM_Writer_ObjectEnd, 0);
    myArchive->EndChunk();
}

// Writes the whole model and returns the bytes, or an empty vector when canceled. The object
// pointers in members and objects are dereferenced unchecked and must not be null.
std::vector<uint8_t> RhinoWM_Writer::Write (const RhinoBase_Model& theModel, const Base_ProgressStatus& theStatus)
{
    // A new archive for each call, so nothing is carried over from an earlier write, even one that
    // was canceled with chunks still open.
    myArchive.reset (new RhinoWM_Archive (HeaderVersion (myVersion)));
    myArchive->SetParallel (myIsParallel);
    const int v = myVersion;
    myArchive->BeginChunk (0x00000001u);
    myArchive->Bytes (reinterpret_cast<const uint8_t*> (RhinoWM_Writer_Comment), std::strlen (RhinoWM_Writer_Comment));
    myArchive->EndChunk();

    Base_ProgressScope aScope (theStatus, -1.f);
    // One step per object and one more for the tables ahead of them. Member objects of the
    // definitions are not counted.
    aScope.SetRange (0.f, static_cast<float> (theModel.objects.size() + 1));
    WriteProperties();
    WriteSettings();
    WriteEmptyTable (RhinoWM_Writer_Bitmaps);
    if (v >= 4) {
        WriteEmptyTable (RhinoWM_Writer_TextureMapping);
    }
    // The table itself is written for each version; before version 4 it holds only its end mark.
    myArchive->BeginChunk (RhinoWM_Writer_Materials);
    if (v >= 4) {
        for (const RhinoBase_Material& aMaterial : theModel.materials) {
            WriteMaterial (aMaterial);
        }
    }
    myArchive->ValueChunk (RhinoWM_Writer_EndOfTable, 0);
    myArchive->EndChunk();
    if (v >= 4) {
        WriteEmptyTable (RhinoWM_Writer_Linetypes);
    }
    myArchive->BeginChunk (RhinoWM_Writer_Layers);
    for (size_t i = 0; i < theModel.layers.size(); ++i) {
        WriteLayer (theModel.layers[i], static_cast<int> (i));
    }
    myArchive->ValueChunk (RhinoWM_Writer_EndOfTable, 0);
    myArchive->EndChunk();
    WriteEmptyTable (RhinoWM_Writer_Groups);
    if (v >= 3) {
        WriteEmptyTable (RhinoWM_Writer_Fonts);
        WriteEmptyTable (RhinoWM_Writer_DimStyles);
    }
    WriteEmptyTable (RhinoWM_Writer_Lights);
    if (v >= 4) {
        WriteEmptyTable (RhinoWM_Writer_Hatches);
    }
    if (v >= 3) {
        myArchive->BeginChunk (RhinoWM_Writer_Definitions);
        for (size_t i = 0; i < theModel.definitions.size(); ++i) {
            WriteDefinition (theModel.definitions[i], static_cast<int> (i));
        }
        myArchive->ValueChunk (RhinoWM_Writer_EndOfTable, 0);
        myArchive->EndChunk();
    }
    myArchive->BeginChunk (RhinoWM_Writer_Objects);
    {
        // Takes the extra step counted above, for the tables now written.
        const Base_ProgressScope aStep (aScope, 1.f);
    }
    // Members of definitions share the object table with the ordinary objects and come first. They
    // are written without a check for cancellation.
    for (const RhinoBase_ObjectPtr& aMember : theModel.members) {
        WriteObject (*aMember);
    }
    for (const RhinoBase_ObjectPtr& anObject : theModel.objects) {
        if (theStatus.WasCanceled()) {
            // The object table is still open here, so the bytes so far are no complete file and
            // are not returned.
            return std::vector<uint8_t>();
        }
        const Base_ProgressScope aStep (aScope, 1.f);
        WriteObject (*anObject);
    }
    myArchive->ValueChunk (RhinoWM_Writer_EndOfTable, 0);
    myArchive->EndChunk();
    if (v >= 4) {
        WriteEmptyTable (RhinoWM_Writer_History);
    }
    // The end mark holds the length of the whole file, itself included.
    const bool   isLong  = myArchive->HasLongLengths();
    // Added up before the chunk is opened: 12 bytes of header and 8 of value with long lengths, 8
    // and 4 with short ones. After 1000 bytes that gives 1020 or 1012. The code has bit 0x8000
    // clear, so no CRC adds to it.
    const size_t aLength = myArchive->Size() + (isLong ? 12 : 8) + (isLong ? 8 : 4);
    myArchive->BeginChunk (0x00007FFFu);
    if (isLong) {
        myArchive->I64 (static_cast<int64_t> (aLength));
    } else {
        myArchive->U32 (static_cast<uint32_t> (aLength));
    }
    myArchive->EndChunk();
    std::vector<uint8_t> aBytes;
    // The swap takes the buffer over without copying it and leaves the archive empty.
    aBytes.swap (myArchive->Bytes());
    return aBytes;
}

} // namespace internal
} // namespace velto
