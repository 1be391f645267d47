#ifndef _RhinoHostileFiles_HeaderFile
#define _RhinoHostileFiles_HeaderFile

// Crafted 3dm files of a few KB each, made at test time: damage that a
// broken exporter or an attacker writes, each aimed at one weakness of a
// reader (repeated index lists, long layer chains and rings, repeated and
// nested block members, surface nets past what the file holds, non-finite
// numbers). The reader and converter tests read them; the fuzz target's
// seeds are written from them too (VELTO_RHINO_SEEDS_DIR, see rhino_seeds.py).

#include <Base_ProgressStatus.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <Rhino_WriterParameters.hxx>
#include <RhinoBase_Model.hxx>
#include <RhinoModelWG_ModelConverter.hxx>
#include <RhinoWM_Archive.hxx>
#include <RhinoWM_Writer.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace RhinoHostile {

namespace vi = velto::internal;

struct File
{
    std::string          Name;
    std::vector<uint8_t> Bytes;
    const char*          Warning; //!< what the reader is to say of it
};

inline vi::RhinoBase_Uuid Id (uint32_t theKind, uint64_t theNumber)
{
    return vi::RhinoModelWG_ModelConverter::MakeId (theKind, theNumber);
}

//! A 1 x 2 x 3 box as the 3dm writer's converter gives it: one B-rep object.
inline vi::RhinoBase_Model BoxModel()
{
    velto::ModelData_Model        aModel;
    velto::ModelData_BRepRepresentation aBRep (BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    velto::ModelData_Part         aPart (aBRep, velto::Base_UTF16String ("box"));
    aModel.AddRoot (aPart);
    velto::Rhino_WriterParameters aParameters;
    vi::RhinoModelWG_ModelConverter aConverter (aParameters);
    velto::Base_ProgressStatus      aStatus;
    return *aConverter.Convert (aModel, velto::internal::ModelData_SceneGraphElementAnyFilter(), aStatus);
}

inline std::vector<uint8_t> Write (const vi::RhinoBase_Model& theModel, uint32_t theUnit = 2, double theMetres = 0.001)
{
    vi::RhinoWM_Writer         aWriter (7, theUnit, theMetres);
    velto::Base_ProgressStatus aStatus;
    return aWriter.Write (theModel, aStatus);
}

//! The box's object with a change made to a copy of it.
inline vi::RhinoBase_ObjectPtr Changed (const vi::RhinoBase_ObjectPtr&                           theObject,
                                        const std::function<void (vi::RhinoBase_Object&)>& theChange)
{
    std::shared_ptr<vi::RhinoBase_Object> aCopy = std::make_shared<vi::RhinoBase_Object> (*theObject);
    theChange (*aCopy);
    return aCopy;
}

inline vi::RhinoBase_Object Reference (const vi::RhinoBase_Uuid& theDefinition, double theX)
{
    vi::RhinoBase_Object aReference;
    aReference.kind       = vi::RhinoBase_Object::Reference;
    aReference.type       = 0x1000;
    aReference.definition = theDefinition;
    for (int i = 0; i < 4; ++i) {
        aReference.xform.M[i][i] = 1.;
    }
    aReference.xform.M[0][3] = theX;
    return aReference;
}

//! A file of one object table written by hand (version 70), for classes the
//! writer does not write; theUnit adds the settings' units record.
inline std::vector<uint8_t> HandFile (const std::function<void (vi::RhinoWM_Archive&)>& theRecords)
{
    vi::RhinoWM_Archive a (70);
    a.BeginChunk (0x10000013u);
    theRecords (a);
    a.ValueChunk (0xFFFFFFFFu, 0);
    a.EndChunk();
    a.BeginChunk (0x00007FFFu);
    a.I64 (static_cast<int64_t> (a.Size() + 8));
    a.EndChunk();
    return a.Bytes();
}

//! A class record of theClass whose data theData writes.
inline void Class (vi::RhinoWM_Archive& a, const char* theClass, const std::function<void()>& theData)
{
    a.BeginChunk (0x00027FFAu);
    a.BeginChunk (0x0002FFFBu);
    a.Uuid (vi::RhinoBase_Uuid::FromString (theClass));
    a.EndChunk();
    a.BeginChunk (0x0002FFFCu);
    theData();
    a.EndChunk();
    a.ValueChunk (0x80027FFFu, 0);
    a.EndChunk();
}

//! An object record of theType holding one class record, named theName.
inline void Object (vi::RhinoWM_Archive& a, int theType, const char* theName, const char* theClass, const std::function<void()>& theData)
{
    a.BeginChunk (0x20008070u);
    a.ValueChunk (0x82000071u, theType);
    Class (a, theClass, theData);
    a.BeginChunk (0x02008072u);
    a.U8 (0x21);
    a.Uuid (Id (9, static_cast<uint64_t> (theType)));
    a.I32 (0);
    a.U8 (1);
    a.WString (theName);
    a.U8 (0);
    a.EndChunk();
    a.ValueChunk (0x8200007Fu, 0);
    a.EndChunk();
}

inline void Box (vi::RhinoWM_Archive& a)
{
    for (int i = 0; i < 6; ++i) {
        a.F64 (0.);
    }
}

//! A NURBS curve of degree 1 through theCount points along x.
inline void LineCurveClass (vi::RhinoWM_Archive& a, int theCount, double theY)
{
    Class (a, "5EAF1119-0B51-11D4-BFFE-0010830122F0", [&] {
        a.U8 (0x10);
        a.I32 (3);
        a.I32 (0);
        a.I32 (2);
        a.I32 (theCount);
        a.I32 (0);
        a.I32 (0);
        Box (a);
        a.I32 (theCount);
        for (int i = 0; i < theCount; ++i) {
            a.F64 (i);
        }
        a.I32 (theCount);
        for (int i = 0; i < theCount; ++i) {
            a.Point (vi::RhinoBase_Point {theY == 0. ? i * 0.01 : 0., theY == 0. ? 0. : i * 0.01, 0.});
        }
    });
}

inline void LineClass (vi::RhinoWM_Archive& a, const vi::RhinoBase_Point& theStart, const vi::RhinoBase_Point& theEnd)
{
    Class (a, "4ED7D4DB-E947-11D3-BFE5-0010830122F0", [&] {
        a.U8 (0x10);
        a.Point (theStart);
        a.Point (theEnd);
        a.F64 (0.);
        a.F64 (1.);
        a.I32 (3);
    });
}

inline std::vector<File> Files()
{
    const double            aNaN = std::numeric_limits<double>::quiet_NaN();
    const double            anInf = std::numeric_limits<double>::infinity();
    const vi::RhinoBase_Model aBox = BoxModel();
    std::vector<File>       aFiles;

    // Faces that name their one loop 500 times.
    {
        vi::RhinoBase_Model m = aBox;
        m.objects[0] = Changed (m.objects[0], [] (vi::RhinoBase_Object& o) {
            std::shared_ptr<vi::RhinoBase_Brep> b = std::make_shared<vi::RhinoBase_Brep> (*o.brep);
            for (vi::RhinoBase_Brep::Face& f : b->faces) {
                const std::vector<int> aLoops = f.loops;
                for (int k = 1; k < 500; ++k) {
                    f.loops.insert (f.loops.end(), aLoops.begin(), aLoops.end());
                }
            }
            o.brep = b;
        });
        aFiles.push_back ({"repeated_loops.3dm", Write (m), "names loop 0 500 times"});
    }
    // 10,000 layers, each the parent of the next; the box on the last.
    // And a ring of 20,000 layers.
    for (const bool isRing : {false, true}) {
        vi::RhinoBase_Model m = aBox;
        const size_t        n = isRing ? 20000 : 10000;
        m.layers.resize (n);
        for (size_t i = 0; i < n; ++i) {
            m.layers[i].name = "L" + std::to_string (i);
            m.layers[i].id   = Id (7, i + 1);
            if (i > 0 || isRing) {
                m.layers[i].parent = Id (7, i > 0 ? i : n);
            }
        }
        m.objects[0] = Changed (m.objects[0], [&] (vi::RhinoBase_Object& o) { o.attributes.layer = static_cast<int> (n - 1); });
        aFiles.push_back ({isRing ? "layer_ring.3dm" : "layer_chain.3dm", Write (m), isRing ? "parent layers form a ring" : ""});
    }
    // A block that lists its one member 100,000 times, and a second block
    // that lists the same member once.
    {
        vi::RhinoBase_Model m = aBox;
        m.members.push_back (Changed (m.objects[0], [] (vi::RhinoBase_Object& o) { o.attributes.mode = 3; }));
        vi::RhinoBase_Definition d;
        d.id   = Id (8, 1);
        d.name = "Repeats";
        d.members.assign (100000, m.members[0]->attributes.id);
        m.definitions.push_back (d);
        vi::RhinoBase_Definition aShared;
        aShared.id   = Id (8, 2);
        aShared.name = "Shared";
        aShared.members.push_back (m.members[0]->attributes.id);
        m.definitions.push_back (aShared);
        m.objects.assign (1, std::make_shared<vi::RhinoBase_Object> (Reference (d.id, 0.)));
        m.objects.push_back (std::make_shared<vi::RhinoBase_Object> (Reference (aShared.id, 0.)));
        aFiles.push_back ({"block_repeats.3dm", Write (m), "lists member"});
    }
    // Blocks nested 33 deep, each holding two references to the next.
    {
        vi::RhinoBase_Model m = aBox;
        m.members.push_back (Changed (m.objects[0], [] (vi::RhinoBase_Object& o) { o.attributes.mode = 3; }));
        const int aLevels = 33;
        for (int aLevel = 0; aLevel < aLevels; ++aLevel) {
            vi::RhinoBase_Definition d;
            d.id   = Id (8, static_cast<uint64_t> (aLevel + 1));
            d.name = "Level " + std::to_string (aLevel);
            if (aLevel + 1 == aLevels) {
                d.members.push_back (m.members[0]->attributes.id);
            } else {
                for (int k = 0; k < 2; ++k) {
                    vi::RhinoBase_Object r = Reference (Id (8, static_cast<uint64_t> (aLevel + 2)), 2. * k);
                    r.attributes.mode      = 3;
                    r.attributes.id        = Id (10, static_cast<uint64_t> (2 * aLevel + k + 1));
                    m.members.push_back (std::make_shared<vi::RhinoBase_Object> (r));
                    d.members.push_back (r.attributes.id);
                }
            }
            m.definitions.push_back (d);
        }
        m.objects.assign (1, std::make_shared<vi::RhinoBase_Object> (Reference (Id (8, 1), 0.)));
        aFiles.push_back ({"nested_blocks.3dm", Write (m), ""});
    }
    // A sum surface of two 2,000-pole curves: a net of 4 million poles.
    aFiles.push_back ({"sum_surface.3dm", HandFile ([&] (vi::RhinoWM_Archive& a) {
                           Object (a, 8, "sum", "C4CD5359-446D-4690-9FF5-29059732472B", [&] {
                               a.U8 (0x10);
                               a.Point (vi::RhinoBase_Point {0., 0., 0.});
                               Box (a);
                               LineCurveClass (a, 2000, 0.);
                               LineCurveClass (a, 2000, 1.);
                           });
                       }),
                       "control points"});
    // Non-finite numbers: a plane, an extrusion path, a mesh vertex, and a
    // custom unit of 1e306 metres.
    aFiles.push_back ({"nan_plane.3dm", HandFile ([&] (vi::RhinoWM_Archive& a) {
                           Object (a, 8, "plane", "4ED7D4DF-E947-11D3-BFE5-0010830122F0", [&] {
                               a.U8 (0x10);
                               a.Point (vi::RhinoBase_Point {aNaN, 0., 0.});
                               a.Point (vi::RhinoBase_Point {1., 0., 0.});
                               a.Point (vi::RhinoBase_Point {0., 1., 0.});
                               a.Point (vi::RhinoBase_Point {0., 0., 1.});
                               for (double e : {0., 0., 1., 0., 0., 1., 0., 1.}) {
                                   a.F64 (e);
                               }
                           });
                       }),
                       "'plane'"});
    aFiles.push_back ({"nan_extrusion.3dm", HandFile ([&] (vi::RhinoWM_Archive& a) {
                           Object (a, 0x40000000, "extrusion", "36F53175-72B8-4D47-BF1F-B4E6FC24F4B9", [&] {
                               a.BeginVersionChunk (1, 0);
                               LineClass (a, vi::RhinoBase_Point {0., 0., 0.}, vi::RhinoBase_Point {1., 0., 0.});
                               a.Point (vi::RhinoBase_Point {0., 0., 0.});
                               a.Point (vi::RhinoBase_Point {0., 0., anInf});
                               a.F64 (0.);
                               a.F64 (1.);
                               a.Point (vi::RhinoBase_Point {0., 1., 0.});
                               a.Bool (false);
                               a.Bool (false);
                               a.Point (vi::RhinoBase_Point {0., 0., 1.});
                               a.Point (vi::RhinoBase_Point {0., 0., 1.});
                               a.F64 (0.);
                               a.F64 (1.);
                               a.Bool (false);
                               a.EndChunk();
                           });
                       }),
                       "'extrusion'"});
    {
        vi::RhinoBase_Model m;
        std::shared_ptr<vi::RhinoBase_Object> aMesh = std::make_shared<vi::RhinoBase_Object>();
        aMesh->kind            = vi::RhinoBase_Object::Mesh;
        aMesh->type            = 0x20;
        aMesh->attributes.name = "mesh";
        aMesh->attributes.id   = Id (9, 1);
        std::shared_ptr<vi::RhinoBase_Mesh> aData = std::make_shared<vi::RhinoBase_Mesh>();
        aData->vertices  = {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, std::numeric_limits<float>::quiet_NaN(), 1.f, 1.f, 0.f};
        aData->faces     = {0, 1, 2, 2, 1, 3, 2, 2};
        aMesh->mesh      = aData;
        m.objects.push_back (aMesh);
        aFiles.push_back ({"nan_mesh.3dm", Write (m), "'mesh'"});
        std::shared_ptr<vi::RhinoBase_Object> aFinite = std::make_shared<vi::RhinoBase_Object> (*aMesh);
        std::shared_ptr<vi::RhinoBase_Mesh>   aFiniteData = std::make_shared<vi::RhinoBase_Mesh> (*aData);
        aFiniteData->vertices[8] = 0.f;
        aFinite->mesh            = aFiniteData;
        m.objects.assign (1, aFinite);
        aFiles.push_back ({"huge_unit.3dm", Write (m, 13, 1e306), "custom unit"});
    }
    // The box with the first knot of its first surface NaN, or the first
    // control point of its first edge curve infinite.
    for (const bool isKnot : {true, false}) {
        vi::RhinoBase_Model m = aBox;
        m.objects[0] = Changed (m.objects[0], [&] (vi::RhinoBase_Object& o) {
            std::shared_ptr<vi::RhinoBase_Brep> b = std::make_shared<vi::RhinoBase_Brep> (*o.brep);
            if (isKnot) {
                std::shared_ptr<vi::RhinoBase_Surface> f = std::make_shared<vi::RhinoBase_Surface> (*b->surfaces.at (0));
                f->knots[0].at (0) = aNaN;
                b->surfaces[0]     = f;
            } else {
                std::shared_ptr<vi::RhinoBase_Curve> c = std::make_shared<vi::RhinoBase_Curve> (*b->curves3d.at (0));
                c->cvs.at (0) = anInf;
                b->curves3d[0] = c;
            }
            o.brep = b;
        });
        aFiles.push_back ({isKnot ? "nan_knot.3dm" : "nan_control_point.3dm", Write (m), "'box' holds a number that is not finite"});
    }
    // A block placed once, by a transformation whose x translation is NaN.
    {
        vi::RhinoBase_Model m = aBox;
        m.members.push_back (Changed (m.objects[0], [] (vi::RhinoBase_Object& o) { o.attributes.mode = 3; }));
        vi::RhinoBase_Definition d;
        d.id   = Id (8, 1);
        d.name = "Placed";
        d.members.push_back (m.members[0]->attributes.id);
        m.definitions.push_back (d);
        m.objects.assign (1, std::make_shared<vi::RhinoBase_Object> (Reference (d.id, aNaN)));
        aFiles.push_back ({"nan_block.3dm", Write (m), "block reference's transformation holds a number that is not finite"});
    }
    return aFiles;
}

} // namespace RhinoHostile

#endif
