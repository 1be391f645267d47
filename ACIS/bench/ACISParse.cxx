// SAT and SAB parsing against the Part 21 parse of the same solid written as
// STEP, one thread, one run each, every measurement in a child process of
// its own (see Velto/bench/VeltoBench.hxx).
//
//   bench_ACISParse [--faces 10000,100000,1000000] [--dir /tmp/velto-bench/acis] [--no-step] [--no-ezdxf]
//   bench_ACISParse --procedural 10,100 [--dir ...]
//
// Inputs: closed planar polyhedra (a cube of quadrangles, about the number of
// faces asked) written as SAT 700 through the library's model and
// formatter; their SAB twins written by ezdxf (load and export_sab, by
// acis_bench_twin.py next to this source, run with /usr/bin/python3) up to
// some ten thousand faces, beyond by a writer here (ezdxf's export takes far
// too long there); their
// STEP twins written by the kernel's STEPControl_Writer from the same solid.
// Timed: the library's parse with resolution of the SAT and of the SAB file,
// the STEP library's Part 21 parse of the STEP file (reading only), the
// formatter writing the model read from the SAT file, and ezdxf's load.
// Reported: MB/s, records/s, the peak memory a parse adds and its ratio to
// the SAT file's size.
//
// With --procedural (sizes in MB): SAT files of exact curves, exact
// surfaces and parameter-space curves whose B-spline blocks hold 10^2 to
// 10^5 poles, written through the formatter, parsed against the Part 21
// parse of the B-spline heavy STEP file of the test data; also the time of
// the library's first set-up.

#include <Velto/bench/VeltoBench.hxx>
#include <ACIS/fuzz/ACISFuzz.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISGeom_Plane.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISGeom_Straight.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISMTopo.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISTopo_SubShell.hxx>
#include <ACISTopo_Wire.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISBase_Helper.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_ExactIntCur.hxx>
#include <ACISGeom_ExactSplSur.hxx>
#include <ACISGeom_ExpParCur.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_IntCurveDef.hxx>
#include <ACISGeom_NullSurfaceDef.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_Spline.hxx>
#include <ACISGeom_SplineDef.hxx>
#include <ACISWMTopo.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_UTF16String.hxx>
#include <P21RM_Parser.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPBase_Model.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Writer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unordered_map>

namespace ACISParseBench {

namespace vi = velto::internal;

//! A closed polyhedron: a cube of side n split into n x n unit squares per
//! side; corners by their integer coordinates, quadrangles counter-clockwise
//! seen from outside.
struct Polyhedron
{
    // Squares along one edge of the cube, so there are 6 * N * N quadrangles and 6 * N * N + 2
    // points.
    int                              N = 0;
    std::vector<std::array<int, 3> > Points;
    // Each entry holds indices into Points, with neighbouring corners next to each other and the
    // last one joined back to the first. Both model makers derive their edges from this cyclic
    // order.
    std::vector<std::array<int, 4> > Quads;
    // Parallel to Quads: entry f is the outward unit normal of quadrangle f. The two arrays must
    // grow together, because the model makers read them with the same index.
    std::vector<std::array<int, 3> > Normals;
};

// Rounds the wanted count to the nearest cube that can be split evenly, with at least one square
// per side. For 10000 faces, sqrt (10000 / 6) is 40.8, so n is 41 and the result has 6 * 41 * 41 =
// 10086 faces. Callers therefore use Quads.size() and not the number asked for.
Polyhedron MakePolyhedron (int theFaces)
{
    Polyhedron aPoly;
    aPoly.N     = std::max (1, static_cast<int> (std::lround (std::sqrt (theFaces / 6.0))));
    const int n = aPoly.N;
    std::unordered_map<long long, int> anIndex;
    auto aPoint = [&] (int x, int y, int z) {
        // The coordinates run from 0 to n, so they act as digits in base n + 1 and no two points
        // share a key. With n = 1, point (1, 0, 1) gives (1 * 2 + 0) * 2 + 1 = 5. The widening to
        // long long comes before the first multiplication.
        const long long aKey   = (static_cast<long long> (x) * (n + 1) + y) * (n + 1) + z;
        // The size before the insertion is the index the point gets if it is new. If the key is
        // already there, emplace leaves the stored index alone, so corners on the cube's edges are
        // shared between sides. Without that sharing the sides would not join into a closed shell.
        const auto      aFound = anIndex.emplace (aKey, static_cast<int> (aPoly.Points.size()));
        if (aFound.second) {
            aPoly.Points.push_back ({ x, y, z });
        }
        return aFound.first->second;
    };
    // For each axis and side: the two directions spanning it, in the order
    // that makes the quadrangles counter-clockwise from outside.
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        for (int aSide = 0; aSide < 2; ++aSide) {
            // On the far side U x V points along the positive axis, on the near side along the
            // negative one. For axis 0 the far side uses y then z, whose cross product is +x, and
            // the near side z then y, which gives -x.
            const int aU = aSide ? (anAxis + 1) % 3 : (anAxis + 2) % 3;
            const int aV = aSide ? (anAxis + 2) % 3 : (anAxis + 1) % 3;
            std::array<int, 3> aNormal { 0, 0, 0 };
            aNormal[anAxis] = aSide ? 1 : -1;
            for (int a = 0; a < n; ++a) {
                for (int b = 0; b < n; ++b) {
                    std::array<int, 4> aQuad;
                    // Counter-clockwise in the (U, V) plane. Together with the choice of aU and aV
                    // this makes two neighbouring quadrangles run along their common edge in
                    // opposite directions, which the edge sharing in both model makers relies on.
                    const int          aCorners[4][2] = { { a, b }, { a + 1, b }, { a + 1, b + 1 }, { a, b + 1 } };
                    for (int k = 0; k < 4; ++k) {
                        std::array<int, 3> aCoords;
                        aCoords[anAxis] = aSide ? n : 0;
                        aCoords[aU]     = aCorners[k][0];
                        aCoords[aV]     = aCorners[k][1];
                        aQuad[k]        = aPoint (aCoords[0], aCoords[1], aCoords[2]);
                    }
                    aPoly.Quads.push_back (aQuad);
                    aPoly.Normals.push_back (aNormal);
                }
            }
        }
    }
    return aPoly;
}

// Deduces the link's type from the handle. A field that links to a base class needs the handle
// converted first, which is why some calls wrap the argument in a handle of the owner, surface or
// curve base type.
template <typename T>
vi::ACISBase_Link<T> LinkTo (const opencascade::handle<T>& theTarget)
{
    return vi::ACISBase_Link<T> (theTarget);
}

//! The polyhedron as an ACIS model, records in the order a writer makes them.
std::shared_ptr<vi::ACISBase_Model> MakeAcisModel (const Polyhedron& thePoly)
{
    // For F faces the model gets 13 * F + 7 entities: body, lump and shell, two for each of the F
    // + 2 vertices, three per face, two for each of the 2 * F edges, and four coedges per face. A
    // plain cube of 6 faces gives 85.
    auto aModel = std::make_shared<vi::ACISBase_Model> (new vi::ACISBase_FileHeader());
    aModel->Header()->numberOfTopLevelEntities = 1;
    int  aNumber = 0;
    // Numbers are handed out in the order of the calls, starting at 0 with the body. Links hold
    // entities and not numbers, so an entity may be linked before it is bound, but each one has to
    // be bound once to become a record of its own.
    auto anAdd   = [&] (const opencascade::handle<vi::ACISBase_Entity>& theEntity) { aModel->Bind (aNumber++, theEntity); };
    opencascade::handle<vi::ACISTopo_Body>  aBody  = new vi::ACISTopo_Body();
    opencascade::handle<vi::ACISTopo_Lump>  aLump  = new vi::ACISTopo_Lump();
    opencascade::handle<vi::ACISTopo_Shell> aShell = new vi::ACISTopo_Shell();
    aBody->lump   = LinkTo (aLump);
    aLump->body   = LinkTo (aBody);
    aLump->shell  = LinkTo (aShell);
    aShell->owner = LinkTo (opencascade::handle<vi::ACISTopo_TopoEntity> (aLump));
    anAdd (aBody);
    anAdd (aLump);
    anAdd (aShell);
    std::vector<opencascade::handle<vi::ACISTopo_Vertex> > aVertices;
    aVertices.reserve (thePoly.Points.size());
    for (const std::array<int, 3>& aP : thePoly.Points) {
        opencascade::handle<vi::ACISGeom_Point> aPoint = new vi::ACISGeom_Point();
        aPoint->position = gp_XYZ (aP[0], aP[1], aP[2]);
        opencascade::handle<vi::ACISTopo_Vertex> aVertex = new vi::ACISTopo_Vertex();
        aVertex->point = LinkTo (aPoint);
        aVertices.push_back (aVertex);
        anAdd (aVertex);
        anAdd (aPoint);
    }
    // Coedges still waiting for their partner, by edge key. On a closed polyhedron each edge is
    // met exactly twice, so an entry is added at the first meeting, removed at the second, and the
    // map ends up empty.
    std::unordered_map<long long, opencascade::handle<vi::ACISTopo_CoEdge> > aFirstCoEdge;
    opencascade::handle<vi::ACISTopo_Face>                                  aPrevious;
    for (size_t f = 0; f < thePoly.Quads.size(); ++f) {
        const std::array<int, 4>& aQuad = thePoly.Quads[f];
        opencascade::handle<vi::ACISTopo_Face>     aFace     = new vi::ACISTopo_Face();
        opencascade::handle<vi::ACISTopo_Loop>     aLoop     = new vi::ACISTopo_Loop();
        opencascade::handle<vi::ACISGeom_Plane>    aPlane    = new vi::ACISGeom_Plane();
        opencascade::handle<vi::ACISGeom_PlaneDef> aPlaneDef = new vi::ACISGeom_PlaneDef();
        const std::array<int, 3>&                  aNormal   = thePoly.Normals[f];
        aPlaneDef->rootPoint  = aVertices[aQuad[0]]->point->position;
        aPlaneDef->normal     = gp_XYZ (aNormal[0], aNormal[1], aNormal[2]);
        // The u direction has to be perpendicular to the normal. The normals lie along the axes,
        // so y serves for those along x, and x serves for those along y or z.
        aPlaneDef->uDirection = aNormal[0] != 0 ? gp_XYZ (0, 1, 0) : gp_XYZ (1, 0, 0);
        aPlane->definition    = aPlaneDef;
        aFace->surface        = LinkTo (opencascade::handle<vi::ACISGeom_Surface> (aPlane));
        aFace->loop           = LinkTo (aLoop);
        aFace->shell          = LinkTo (aShell);
        aLoop->face           = LinkTo (aFace);
        // The faces form a singly linked list: the shell points to the first, and each later face
        // is hooked to the one before it. The last face keeps an unset nextFace, which ends the
        // list.
        if (aPrevious.IsNull()) {
            aShell->face = LinkTo (aFace);
        } else {
            aPrevious->nextFace = LinkTo (aFace);
        }
        aPrevious = aFace;
        anAdd (aFace);
        anAdd (aLoop);
        anAdd (aPlane);
        opencascade::handle<vi::ACISTopo_CoEdge> aCoEdges[4];
        for (int k = 0; k < 4; ++k) {
            const int       aFrom = aQuad[k];
            const int       aTo   = aQuad[(k + 1) % 4];
            // The lower index goes into the upper 32 bits and the higher one into the lower 32
            // bits, so both directions of travel give the same key. Corners 7 to 3 and 3 to 7 both
            // give 3 * 2^32 + 7.
            const long long aKey  = static_cast<long long> (std::min (aFrom, aTo)) * 0x100000000LL + std::max (aFrom, aTo);
            opencascade::handle<vi::ACISTopo_CoEdge> aCoEdge = new vi::ACISTopo_CoEdge();
            aCoEdge->owner    = LinkTo (opencascade::handle<vi::ACISTopo_TopoEntity> (aLoop));
            // The edge made below runs from the lower to the higher vertex index, so a coedge
            // going the other way is reversed. Its partner on the neighbouring face travels the
            // opposite way and so gets the opposite flag.
            aCoEdge->reversed = aFrom > aTo;
            const auto aFound = aFirstCoEdge.find (aKey);
            if (aFound == aFirstCoEdge.end()) {
                opencascade::handle<vi::ACISTopo_Edge>        anEdge   = new vi::ACISTopo_Edge();
                opencascade::handle<vi::ACISGeom_Straight>    aLine    = new vi::ACISGeom_Straight();
                opencascade::handle<vi::ACISGeom_StraightDef> aLineDef = new vi::ACISGeom_StraightDef();
                const int aLow = std::min (aFrom, aTo), aHigh = std::max (aFrom, aTo);
                aLineDef->rootPoint    = aVertices[aLow]->point->position;
                // The direction is the full vector between the two corners, and the parameters 0
                // and 1 below stand for its two ends. Since neighbouring corners are one unit
                // apart, it also has length 1.
                aLineDef->direction    = aVertices[aHigh]->point->position - aLineDef->rootPoint;
                aLine->definition      = aLineDef;
                anEdge->startVertex    = LinkTo (aVertices[aLow]);
                anEdge->endVertex      = LinkTo (aVertices[aHigh]);
                anEdge->startParameter = 0.0;
                anEdge->endParameter   = 1.0;
                anEdge->curve          = LinkTo (opencascade::handle<vi::ACISGeom_Curve> (aLine));
                anEdge->coedge         = LinkTo (aCoEdge);
                // Later edges at the same vertex overwrite this link, so a vertex ends up pointing
                // to the last edge created there. One edge per vertex is all this field can hold.
                aVertices[aLow]->edge  = LinkTo (anEdge);
                aVertices[aHigh]->edge = LinkTo (anEdge);
                aCoEdge->edge          = LinkTo (anEdge);
                aFirstCoEdge.emplace (aKey, aCoEdge);
                anAdd (anEdge);
                anAdd (aLine);
            } else {
                // Second meeting of the edge: the coedge takes over the existing edge, and the two
                // coedges become partners of each other. No new edge or curve is bound here, which
                // keeps the topology shared between the two faces.
                aCoEdge->edge           = aFound->second->edge;
                aCoEdge->partner        = LinkTo (aFound->second);
                aFound->second->partner = LinkTo (aCoEdge);
                aFirstCoEdge.erase (aFound);
            }
            aCoEdges[k] = aCoEdge;
            anAdd (aCoEdge);
        }
        // This needs a loop of its own, because the ring links coedges that do not all exist until
        // the loop above has finished. The offset of 3 modulo 4 is one step back, so coedge 0 has
        // coedge 3 before it.
        for (int k = 0; k < 4; ++k) {
            aCoEdges[k]->nextCoedge     = LinkTo (aCoEdges[(k + 1) % 4]);
            aCoEdges[k]->previousCoedge = LinkTo (aCoEdges[(k + 3) % 4]);
        }
        aLoop->coedge = LinkTo (aCoEdges[0]);
    }
    return aModel;
}

//! The same polyhedron as a kernel solid with shared edges.
TopoDS_Shape MakeKernelSolid (const Polyhedron& thePoly)
{
    // BRep_Builder puts the pieces together without checking them, so the shape is only as valid
    // as the points, directions and closed flag given here. Vertices are made first because the
    // edges share them by index.
    BRep_Builder                 aBuilder;
    std::vector<TopoDS_Vertex>   aVertices (thePoly.Points.size());
    for (size_t i = 0; i < thePoly.Points.size(); ++i) {
        const std::array<int, 3>& aP = thePoly.Points[i];
        aBuilder.MakeVertex (aVertices[i], gp_Pnt (aP[0], aP[1], aP[2]), 1e-7);
    }
    std::unordered_map<long long, TopoDS_Edge> anEdges;
    TopoDS_Shell                               aShell;
    aBuilder.MakeShell (aShell);
    for (size_t f = 0; f < thePoly.Quads.size(); ++f) {
        const std::array<int, 4>& aQuad = thePoly.Quads[f];
        TopoDS_Wire               aWire;
        aBuilder.MakeWire (aWire);
        for (int k = 0; k < 4; ++k) {
            const int       aFrom = aQuad[k];
            const int       aTo   = aQuad[(k + 1) % 4];
            const long long aKey  = static_cast<long long> (std::min (aFrom, aTo)) * 0x100000000LL + std::max (aFrom, aTo);
            // Indexing the map adds a null edge for a new key, and the reference lets the line
            // below fill it in place. The second face to reach the key finds the edge already
            // built, so both wires hold the same underlying edge and the solid is written with
            // shared edges.
            TopoDS_Edge&    anEdge = anEdges[aKey];
            if (anEdge.IsNull()) {
                anEdge = BRepBuilderAPI_MakeEdge (aVertices[std::min (aFrom, aTo)], aVertices[std::max (aFrom, aTo)]);
            }
            // The stored edge runs from the lower to the higher index. A wire travelling the other
            // way gets a reversed copy, which changes only the orientation and still refers to the
            // same geometry.
            aBuilder.Add (aWire, aFrom < aTo ? anEdge : TopoDS::Edge (anEdge.Reversed()));
        }
        const std::array<int, 3>& aN = thePoly.Normals[f];
        const std::array<int, 3>& aP = thePoly.Points[aQuad[0]];
        TopoDS_Face               aFace;
        // The plane starts at the quadrangle's first corner and its normal points outwards, in
        // line with the counter-clockwise wire. No parameter-space curves are attached, as the
        // kernel can derive those for planar faces.
        aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pnt (aP[0], aP[1], aP[2]), gp_Dir (aN[0], aN[1], aN[2])), 1e-7);
        aBuilder.Add (aFace, aWire);
        aBuilder.Add (aShell, aFace);
    }
    // Only sets a flag; nothing here tests that the shell is closed. It holds because
    // MakePolyhedron covers all six sides and each edge is used by two faces.
    aShell.Closed (true);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, aShell);
    return aSolid;
}

//! SAB bytes of version 700 for the polyhedron's model, field by field as
//! the records of the SAT text: ezdxf's export of SAB takes far too long
//! beyond some ten thousand faces, so the larger twins are written here.
class SabTwin
{
public:
    // Keeps a reference, so the model must outlive the writer.
    explicit SabTwin (const vi::ACISBase_Model& theModel) : myModel (theModel) {}

    std::string Write()
    {
        // Assigning the signature also drops what an earlier call collected, so Write can be
        // called again on the same object. The header values that follow have no tags up to the
        // first String; from there on each value is preceded by its tag byte.
        myData = "ACIS BinaryFile";
        Raw (700);
        // The same expression, the index map's extent less one, is used as the record count
        // everywhere in this program.
        Raw (myModel.EntityIndexMap().Extent() - 1);
        Raw (1);
        Raw (0);
        String ("bench");
        String ("ACIS 28.0");
        String ("Thu Jan  1 00:00:00 1970");
        Real (1.0);
        Real (1e-7);
        Real (1e-12);
        // Pointer writes numbers from the index map, while a reader finds a record by its place in
        // the file. The order of this iteration and the numbering of the map therefore have to
        // agree, and skipping a null entry must not shift the records after it.
        for (vi::ACISBase_Model::EntityTable::Iterator anIt (myModel.Entities()); anIt.More(); anIt.Next()) {
            if (!anIt.Value().IsNull()) {
                Record (*anIt.Value());
            }
        }
        // The end marker goes out as one name although it contains dashes; the splitting in Record
        // is not applied to it.
        Name ("End-of-ACIS-data", 13);
        return myData;
    }

private:
    void Byte (int theValue) { myData.push_back (static_cast<char> (theValue)); }
    void Raw (int theValue)
    {
        for (int i = 0; i < 4; ++i) {
            // Least significant byte first, whatever the host: 700 is 0x2BC and becomes BC 02 00
            // 00. The cast to unsigned keeps the shifts well defined for negative numbers, so -1
            // becomes four FF bytes.
            Byte ((static_cast<unsigned int> (theValue) >> (8 * i)) & 0xFF);
        }
    }
    void RawReal (double theValue)
    {
        char aBytes[8];
        // Copies the double in the host's own byte order, which agrees with the low-byte-first
        // order of Raw on a little-endian machine such as x86.
        std::memcpy (aBytes, &theValue, 8);
        myData.append (aBytes, 8);
    }
    void Name (const std::string& theName, int theTag)
    {
        Byte (theTag);
        // The length takes a single byte, so a name may have at most 255 characters. String has
        // the same limit.
        Byte (static_cast<int> (theName.size()));
        myData += theName;
    }
    void String (const std::string& theText)
    {
        Byte (7);
        Byte (static_cast<int> (theText.size()));
        myData += theText;
    }
    void Real (double theValue)
    {
        Byte (6);
        RawReal (theValue);
    }
    void Long (int theValue)
    {
        Byte (4);
        Raw (theValue);
    }
    void Logical (bool theValue) { Byte (theValue ? 10 : 11); }
    void Pointer (const opencascade::handle<vi::ACISBase_Entity>& theEntity)
    {
        Byte (12);
        // Links that were left unset, such as the nextLump of the only lump, go through the same
        // lookup. The index map must therefore have an entry for the null handle as well as for
        // each bound entity.
        Raw (myModel.EntityIndexMap().Find (theEntity));
    }
    void Triple (int theTag, const gp_XYZ& theValue)
    {
        Byte (theTag);
        RawReal (theValue.X());
        RawReal (theValue.Y());
        RawReal (theValue.Z());
    }
    void Unbounded (int theCount)
    {
        // Writes one false flag for each end of a parameter range. A line has one parameter and so
        // two ends, a plane has two parameters and so four.
        for (int i = 0; i < theCount; ++i) {
            Logical (false);
        }
    }

    // Writes one record: the type name, the head common to all entities, the fields of the
    // concrete type, and a closing tag. The fields carry no names, so their order is the only
    // thing that tells a reader what they are, and it must not change.
    void Record (const vi::ACISBase_Entity& theEntity)
    {
        const std::string& aType = theEntity.CumulativeSaveType();
        // A type with a dash is written as two names, the part before the first dash under tag 14
        // and the rest under tag 13. For example, "plane-surface" becomes "plane" with 14 and
        // "surface" with 13. A type without a dash has just the name with tag 13.
        const size_t       aDash = aType.find ('-');
        if (aDash == std::string::npos) {
            Name (aType, 13);
        } else {
            Name (aType.substr (0, aDash), 14);
            Name (aType.substr (aDash + 1), 13);
        }
        Pointer (theEntity.attribute.Entity());
        Long (theEntity.integer700);
        // The cast is not checked at run time, so each entity in the model has to derive from
        // ACISGeom_GeomEntity. Think of this before passing in a model with other kinds of entity.
        Pointer (static_cast<const vi::ACISGeom_GeomEntity&> (theEntity).pattern.Entity());
        // The branches cover the entity types that MakeAcisModel binds. An entity of another type
        // would get the common head and the closing tag with no fields between them, so a new type
        // in that model needs a branch here too.
        if (auto aBody = dynamic_cast<const vi::ACISTopo_Body*> (&theEntity)) {
            Pointer (aBody->lump.Entity()), Pointer (aBody->wire.Entity()), Pointer (aBody->transform.Entity());
        } else if (auto aLump = dynamic_cast<const vi::ACISTopo_Lump*> (&theEntity)) {
            Pointer (aLump->nextLump.Entity()), Pointer (aLump->shell.Entity()), Pointer (aLump->body.Entity());
        } else if (auto aShell = dynamic_cast<const vi::ACISTopo_Shell*> (&theEntity)) {
            Pointer (aShell->nextShell.Entity()), Pointer (aShell->subshell.Entity()), Pointer (aShell->face.Entity());
            Pointer (aShell->wire.Entity()), Pointer (aShell->owner.Entity());
        } else if (auto aFace = dynamic_cast<const vi::ACISTopo_Face*> (&theEntity)) {
            Pointer (aFace->nextFace.Entity()), Pointer (aFace->loop.Entity()), Pointer (aFace->shell.Entity());
            Pointer (aFace->subshell.Entity()), Pointer (aFace->surface.Entity());
            Logical (aFace->reversed), Logical (aFace->doubleSided);
        } else if (auto aLoop = dynamic_cast<const vi::ACISTopo_Loop*> (&theEntity)) {
            Pointer (aLoop->nextLoop.Entity()), Pointer (aLoop->coedge.Entity()), Pointer (aLoop->face.Entity());
        } else if (auto aCoEdge = dynamic_cast<const vi::ACISTopo_CoEdge*> (&theEntity)) {
            Pointer (aCoEdge->nextCoedge.Entity()), Pointer (aCoEdge->previousCoedge.Entity());
            Pointer (aCoEdge->partner.Entity()), Pointer (aCoEdge->edge.Entity());
            Logical (aCoEdge->reversed), Pointer (aCoEdge->owner.Entity()), Pointer (aCoEdge->pcurve.Entity());
        } else if (auto anEdge = dynamic_cast<const vi::ACISTopo_Edge*> (&theEntity)) {
            Pointer (anEdge->startVertex.Entity()), Real (anEdge->startParameter);
            Pointer (anEdge->endVertex.Entity()), Real (anEdge->endParameter);
            Pointer (anEdge->coedge.Entity()), Pointer (anEdge->curve.Entity()), Logical (anEdge->reversed);
            String ("unknown");
        } else if (auto aVertex = dynamic_cast<const vi::ACISTopo_Vertex*> (&theEntity)) {
            Pointer (aVertex->edge.Entity()), Pointer (aVertex->point.Entity());
        } else if (auto aPoint = dynamic_cast<const vi::ACISGeom_Point*> (&theEntity)) {
            Triple (19, aPoint->position);
        } else if (auto aPlane = dynamic_cast<const vi::ACISGeom_Plane*> (&theEntity)) {
            // The definition is held by its base type, and the unchecked cast relies on
            // MakeAcisModel giving each plane a PlaneDef. The straight line below relies on a
            // StraightDef in the same way.
            const vi::ACISGeom_PlaneDef& aDef = static_cast<const vi::ACISGeom_PlaneDef&> (*aPlane->definition);
            Triple (19, aDef.rootPoint), Triple (20, aDef.normal), Triple (20, aDef.uDirection);
            Logical (aDef.reverseV), Unbounded (4);
        } else if (auto aLine = dynamic_cast<const vi::ACISGeom_Straight*> (&theEntity)) {
            const vi::ACISGeom_StraightDef& aDef = static_cast<const vi::ACISGeom_StraightDef&> (*aLine->definition);
            Triple (19, aDef.rootPoint), Triple (20, aDef.direction), Unbounded (2);
        }
        // Closes the record, whichever branch was taken.
        Byte (17);
    }

    const vi::ACISBase_Model& myModel;
    std::string               myData;
};

//! The reader and writer tables, as the fuzz targets build them.
const opencascade::handle<vi::ACISBase_MDriverTable>& Table (int theKind)
{
    // The kinds used in this program are 0 for reading entities, 1 for reading subtypes and 2 for
    // writing.
    return ACISFuzz::Table (theKind);
}

double FileMB (const std::string& thePath)
{
    struct stat aStat {};
    // A file that cannot be examined counts as 0 MB, so its rate in the report is 0 as well. The
    // unit is 1024 * 1024 bytes.
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<double> (aStat.st_size) / (1024.0 * 1024.0) : 0.0;
}

//! Parses an ACIS file (resolution included); the count of records.
long ParseAcis (const std::string& thePath, std::shared_ptr<vi::ACISBase_Model>* theModel = nullptr)
{
    // The same function reads SAT and SAB; the caller passes only a path, and the parser has to
    // tell the two apart from the content. Opening the file and fetching the tables happen in
    // here, so they are part of what a caller times.
    std::ifstream       aFile (thePath, std::ios::binary);
    vi::ACISBase_Parser aParser;
    aParser.SetEntityDrivers (Table (0));
    aParser.SetSubTypeDrivers (Table (1));
    if (!aParser.Parse (aFile)) {
        return -1;
    }
    // Without this argument the model dies with the parser at the end of the function. Callers
    // that only time the parse leave it out, while the formatter measurement asks for the model.
    if (theModel) {
        *theModel = aParser.Model();
    }
    return aParser.Model()->EntityIndexMap().Extent() - 1;
}

long ParseStep (const std::string& thePath)
{
    vi::STEPBase_Helper::InitStatic();
    std::shared_ptr<vi::STEPBase_Model> aModel = std::make_shared<vi::STEPBase_Model>();
    velto::Base_ReaderParameters        aParameters;
    // Turned off so that the STEP parse uses one thread, like the ACIS parse it is compared with.
    aParameters.Impl()->myConcurrency = false;
    vi::P21RM_Parser<vi::STEPBase_Model> aParser (aModel, &vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers(),
                                                  &vi::P21RM_Parser<vi::STEPBase_Model>::GetCombinedBases(),
                                                  aParameters.Impl());
    // Set before Parse, since it governs how the parser treats entities while it reads.
    aParser.SetKeepsUnknown (true);
    if (!aParser.Parse (velto::Base_UTF16String (thePath.c_str()))) {
        return -1;
    }
    return static_cast<long> (aModel->Size());
}

void Report (const char* theWhat, const VeltoBench::StepFigures& theFigures, double theMB, double theSatMB)
{
    if (theFigures.Seconds < 0) {
        std::printf ("  %-22s failed\n", theWhat);
        return;
    }
    // The rate uses the size of the file that was parsed, while the memory ratio uses the SAT
    // file's size, so ratios of different formats can be compared. A 20 MB file read in 0.5 s with
    // 102400 KiB of extra peak prints 40 MB/s and +100 MB, and with a 40 MB SAT file the ratio is
    // 2.50.
    std::printf ("  %-22s %8.3f s %8.1f MB/s %12.0f records/s  peak +%7.1f MB (%.2f x SAT)\n", theWhat,
                 theFigures.Seconds, theMB / theFigures.Seconds, theFigures.Count / theFigures.Seconds,
                 theFigures.ExtraPeakKiB / 1024.0, theFigures.ExtraPeakKiB / 1024.0 / theSatMB);
}

//! Knots 0, 1, ... of multiplicity 1, the ends of multiplicity theEnds.
void Knots (int theCount, int theEnds, opencascade::handle<TColStd_HArray1OfReal>& theKnots,
            opencascade::handle<TColStd_HArray1OfInteger>& theMults)
{
    // Callers choose theEnds equal to the degree, and theCount so that the multiplicities add up
    // to poles + degree - 1. A cubic with 100 poles has 98 knots: 96 inner ones plus 2 * 3 for the
    // ends make 102. The arrays are 1-based, hence the value i - 1.
    theKnots = new TColStd_HArray1OfReal (1, theCount);
    theMults = new TColStd_HArray1OfInteger (1, theCount);
    for (int i = 1; i <= theCount; ++i) {
        theKnots->SetValue (i, i - 1);
        theMults->SetValue (i, i == 1 || i == theCount ? theEnds : 1);
    }
}

//! Exact curves, exact surfaces and pcurves of 10^2 to 10^5 poles in turn,
//! until their poles alone would fill theMB.
std::shared_ptr<vi::ACISBase_Model> MakeProceduralModel (double theMB)
{
    auto       aModel  = std::make_shared<vi::ACISBase_Model> (new vi::ACISBase_FileHeader());
    int        aNumber = 0;
    double     aBytes  = 0.0;
    const int  THE_POLES[] = { 100, 1000, 10000, 100000 };
    // The pole count changes with each step and the kind of entity after every four: steps 0 to 3
    // are curves, 4 to 7 surfaces, 8 to 11 pcurves, then it starts again. With theMB = 10 the
    // estimate passes the limit after step 7, so such a model holds four curves and four surfaces
    // but no pcurves.
    for (int aStep = 0; aBytes < theMB * 1024.0 * 1024.0; ++aStep) {
        const int aPoles = THE_POLES[aStep % 4];
        switch ((aStep / 4) % 3) {
        case 0: {
            opencascade::handle<vi::ACISGeom_Bs3CurveDef> aCurve = new vi::ACISGeom_Bs3CurveDef();
            aCurve->kind    = vi::ACISGeom::Spline_Nubs;
            aCurve->degree  = 3;
            aCurve->closure = vi::ACISGeom::Closure_Open;
            Knots (aPoles - 2, 3, aCurve->knots, aCurve->multiplicities);
            aCurve->controlPoints = new TColgp_HArray1OfPnt (1, aPoles);
            for (int i = 1; i <= aPoles; ++i) {
                aCurve->controlPoints->SetValue (i, gp_Pnt (i * 0.37, std::sin (i * 0.01), std::cos (i * 0.01)));
            }
            opencascade::handle<vi::ACISGeom_ExactIntCur> anExact = new vi::ACISGeom_ExactIntCur();
            anExact->approxLevel = vi::ACISGeom::ApproxLevel_Full;
            anExact->approxCurve = aCurve;
            // An exact curve does not lie on supporting surfaces, so both places are filled with
            // explicit null surface definitions instead of being left as empty handles.
            anExact->surface1    = new vi::ACISGeom_NullSurfaceDef();
            anExact->surface2    = new vi::ACISGeom_NullSurfaceDef();
            opencascade::handle<vi::ACISGeom_IntCurveDef> aDef = new vi::ACISGeom_IntCurveDef();
            aDef->intCur                                      = anExact;
            opencascade::handle<vi::ACISGeom_IntCurve> anEntity = new vi::ACISGeom_IntCurve();
            anEntity->definition                               = aDef;
            aModel->Bind (aNumber++, anEntity);
            break;
        }
        case 1: {
            // The u direction stays at 10 poles and v takes the rest, so 100 poles make a 10 x 10
            // net and 100000 a 10 x 10000 one. The pole count has to be a multiple of 10 for the
            // estimate below to match.
            const int aNbU = 10, aNbV = aPoles / 10;
            opencascade::handle<vi::ACISGeom_Bs3SurfaceDef> aSurface = new vi::ACISGeom_Bs3SurfaceDef();
            aSurface->kind     = vi::ACISGeom::Spline_Nubs;
            aSurface->uDegree  = 1;
            aSurface->vDegree  = 1;
            aSurface->uClosure = vi::ACISGeom::Closure_Open;
            aSurface->vClosure = vi::ACISGeom::Closure_Open;
            // With degree 1 and end multiplicity 1 there is one knot for each pole in that
            // direction.
            Knots (aNbU, 1, aSurface->uKnots, aSurface->uMultiplicities);
            Knots (aNbV, 1, aSurface->vKnots, aSurface->vMultiplicities);
            aSurface->controlPoints = new TColgp_HArray2OfPnt (1, aNbU, 1, aNbV);
            for (int u = 1; u <= aNbU; ++u) {
                for (int v = 1; v <= aNbV; ++v) {
                    aSurface->controlPoints->SetValue (u, v, gp_Pnt (u * 1.5, v * 0.25, std::sin (u * v * 0.001)));
                }
            }
            opencascade::handle<vi::ACISGeom_ExactSplSur> anExact = new vi::ACISGeom_ExactSplSur();
            anExact->approxLevel   = vi::ACISGeom::ApproxLevel_Full;
            anExact->approxSurface = aSurface;
            opencascade::handle<vi::ACISGeom_SplineDef> aDef = new vi::ACISGeom_SplineDef();
            aDef->splSur                                     = anExact;
            opencascade::handle<vi::ACISGeom_Spline> anEntity = new vi::ACISGeom_Spline();
            anEntity->definition                              = aDef;
            aModel->Bind (aNumber++, anEntity);
            break;
        }
        default: {
            opencascade::handle<vi::ACISGeom_Bs2CurveDef> aCurve = new vi::ACISGeom_Bs2CurveDef();
            aCurve->kind    = vi::ACISGeom::Spline_Nubs;
            aCurve->degree  = 1;
            aCurve->closure = vi::ACISGeom::Closure_Open;
            Knots (aPoles, 1, aCurve->knots, aCurve->multiplicities);
            aCurve->controlPoints = new TColgp_HArray1OfPnt2d (1, aPoles);
            for (int i = 1; i <= aPoles; ++i) {
                aCurve->controlPoints->SetValue (i, gp_Pnt2d (i * 0.001, std::sin (i * 0.001)));
            }
            opencascade::handle<vi::ACISGeom_ExpParCur> anExp = new vi::ACISGeom_ExpParCur();
            anExp->curve                                     = aCurve;
            // The pcurve gets a plane with default values as its surface; only the poles matter
            // for the load this model puts on the parser.
            anExp->surface                                   = new vi::ACISGeom_PlaneDef();
            opencascade::handle<vi::ACISGeom_PCurveDef> aDef = new vi::ACISGeom_PCurveDef();
            aDef->parCur                                     = anExp;
            opencascade::handle<vi::ACISGeom_PCurve> anEntity = new vi::ACISGeom_PCurve();
            anEntity->definition                              = aDef;
            aModel->Bind (aNumber++, anEntity);
            break;
        }
        }
        // A pole of reals written with 17 digits: some 60 bytes.
        aBytes += aPoles * 60.0;
    }
    return aModel;
}

int ProceduralMain (const std::vector<int>& theSizes, const std::string& theDir)
{
    // Runs in a child before anything else is measured, so the set-up is the first one in its
    // process. The inner stopwatch leaves out the cost of starting the child, while the figures
    // returned to the parent include it.
    const VeltoBench::StepFigures anInit = VeltoBench::RunStepInChild ([] {
        const VeltoBench::Stopwatch aWatch;
        vi::ACISBase_Helper::InitStatic();
        std::printf ("first InitStatic: %.3f ms\n", aWatch.Seconds() * 1000.0);
        // Pushes the line out of the child's own stdio buffer, so it does not depend on how the
        // child ends.
        std::fflush (stdout);
        return 1L;
    });
    std::printf ("  (with the child's start %.3f s, peak +%.1f MB)\n", anInit.Seconds, anInit.ExtraPeakKiB / 1024.0);
    const std::string aStep =
        VeltoBench::DataPath ("step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step");
    const double aStepMB = FileMB (aStep);
    // This file has no SAT twin, so its own size is passed as the base too, and the ratio in this
    // row is memory over the size of the STEP file.
    Report ("STEP Part 21 parse", VeltoBench::RunStepInChild ([&] { return ParseStep (aStep); }), aStepMB, aStepMB);
    std::printf ("  %-22s %.1f MB\n", "STEP file", aStepMB);
    for (const int aMB : theSizes) {
        const std::string             aSat  = theDir + "/procedural_" + std::to_string (aMB) + "mb.sat";
        // Building the model in a child keeps its memory out of the parent, so the parse measured
        // next does not start from a process that already holds it. The file stream is closed when
        // the lambda returns, before the parent asks for the file's size.
        const VeltoBench::StepFigures aMake = VeltoBench::RunStepInChild ([&] {
            std::shared_ptr<vi::ACISBase_Model> aModel = MakeProceduralModel (aMB);
            std::ofstream                       aFile (aSat, std::ios::binary);
            vi::ACISBase_Formatter              aFormatter;
            aFormatter.SetWriterDrivers (Table (2));
            aFormatter.SetWriteRecordNumbers (false);
            return aFormatter.Format (aModel, aFile) ? static_cast<long> (aModel->EntityIndexMap().Extent() - 1) : -1L;
        });
        const double aSatMB = FileMB (aSat);
        std::printf ("procedural %d MB asked: SAT %.1f MB, %ld records\n", aMB, aSatMB, aMake.Count);
        Report ("SAT parse", VeltoBench::RunStepInChild ([&] { return ParseAcis (aSat); }), aSatMB, aSatMB);
    }
    return 0;
}

//! ezdxf writes SAB twins up to this size (its export takes some ten
//! minutes for ten thousand faces) and loads SAT files up to this one.
const size_t THE_EZDXF_TWIN_FACES = 12000;
// With the default sizes, 10086 faces get both the load and the SAB twin from ezdxf, 99846 faces
// only the load, and 998784 faces neither. The load limit must not be below the twin limit,
// because the same script run produces the twin.
const size_t THE_EZDXF_LOAD_FACES = 120000;

int Main (int argc, char** argv)
{
    // The kit's programs run the kernel's memory manager over TBB's scalable
    // allocator; so does this one. The variables are read once, at the first
    // allocation, hence the fresh start.
    if (!std::getenv ("MMGT_OPT")) {
        ::setenv ("MMGT_OPT", "2", 1);
        ::setenv ("MMGT_CLEAR", "1", 1);
        ::setenv ("MMGT_REENTRANT", "1", 1);
        ::execv ("/proc/self/exe", argv);
    }
    std::vector<int> aSizes { 10000, 100000, 1000000 };
    std::string      aDir    = "/tmp/velto-bench/acis";
    bool             isStep  = true;
    bool             isEzdxf = true;
    std::vector<int> aProcedural;
    // Unknown arguments are ignored, and so is an option that needs a value but comes last. The
    // lists must hold plain numbers separated by commas, since std::stoi throws on an empty or
    // non-numeric piece and nothing here catches it.
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--faces" && i + 1 < argc) {
            // The given list replaces the default sizes instead of adding to them.
            aSizes.clear();
            std::stringstream aList (argv[++i]);
            for (std::string aSize; std::getline (aList, aSize, ',');) {
                aSizes.push_back (std::stoi (aSize));
            }
        } else if (anArg == "--dir" && i + 1 < argc) {
            aDir = argv[++i];
        } else if (anArg == "--no-step") {
            isStep = false;
        } else if (anArg == "--no-ezdxf") {
            isEzdxf = false;
        } else if (anArg == "--procedural" && i + 1 < argc) {
            std::stringstream aList (argv[++i]);
            for (std::string aSize; std::getline (aList, aSize, ',');) {
                aProcedural.push_back (std::stoi (aSize));
            }
        }
    }
    std::system (("mkdir -p '" + aDir + "'").c_str());
    VeltoBench::SilenceKernel();
    if (!aProcedural.empty()) {
        std::printf ("load: %s; MMGT_OPT=%s\n", VeltoBench::LoadAverage().c_str(), std::getenv ("MMGT_OPT"));
        // The procedural run replaces the polyhedron run, so --faces, --no-step and --no-ezdxf
        // have no effect with it.
        return ProceduralMain (aProcedural, aDir);
    }
    // The twin script sits next to this source, named relative to the build
    // folder, two levels above the program.
    char          anExe[4096] = {};
    // readlink does not add a terminating zero, so the string is built from the returned length. A
    // failure leaves aBuildDir empty, and the two cuts below leave an empty string empty.
    const ssize_t aLength     = ::readlink ("/proc/self/exe", anExe, sizeof (anExe) - 1);
    std::string   aBuildDir   = aLength > 0 ? std::string (anExe, static_cast<size_t> (aLength)) : std::string();
    aBuildDir                 = aBuildDir.substr (0, aBuildDir.rfind ('/'));
    aBuildDir                 = aBuildDir.substr (0, aBuildDir.rfind ('/'));
    // An absolute __FILE__ is used as it is, a relative one is put after the build folder. With
    // the program at /w/build/bin/bench_ACISParse and the source at ../ACIS/bench/ACISParse.cxx,
    // the script is looked for at /w/build/../ACIS/bench/acis_bench_twin.py.
    const std::string aSource = __FILE__;
    const std::string aTwin   = (aSource[0] == '/' ? std::string() : aBuildDir + "/")
                            + aSource.substr (0, aSource.rfind ('/') + 1) + "acis_bench_twin.py";
    std::printf ("load: %s; MMGT_OPT=%s\n", VeltoBench::LoadAverage().c_str(), std::getenv ("MMGT_OPT"));
    for (const int aFaces : aSizes) {
        const Polyhedron  aPoly = MakePolyhedron (aFaces);
        // Named after the real number of faces, so asking for 10000 gives poly_10086. Two sizes
        // that round to the same cube use the same files, and the later one overwrites them.
        const std::string aBase = aDir + "/poly_" + std::to_string (aPoly.Quads.size());
        const std::string aSat = aBase + ".sat", aSab = aBase + ".sab", aStep = aBase + ".step";
        // The SAT file, written by the library's formatter in a child, and
        // the SAB twin of the larger sizes.
        const bool                    isEzdxfTwin = isEzdxf && aPoly.Quads.size() <= THE_EZDXF_TWIN_FACES;
        const VeltoBench::StepFigures aMake       = VeltoBench::RunStepInChild ([&] {
            std::shared_ptr<vi::ACISBase_Model> aModel = MakeAcisModel (aPoly);
            std::ofstream                       aFile (aSat, std::ios::binary);
            vi::ACISBase_Formatter              aFormatter;
            aFormatter.SetWriterDrivers (Table (2));
            aFormatter.SetWriteRecordNumbers (false);
            if (!aFormatter.Format (aModel, aFile)) {
                return -1L;
            }
            // Also taken with --no-ezdxf, so there is a SAB file to parse at every size, whoever
            // writes it. The bytes come from the same model object that was just formatted, so
            // both files describe the same records.
            if (!isEzdxfTwin) {
                std::ofstream (aSab, std::ios::binary) << SabTwin (*aModel).Write();
            }
            return static_cast<long> (aModel->EntityIndexMap().Extent() - 1);
        });
        const double aSatMB = FileMB (aSat);
        std::printf ("%zu faces: SAT %.1f MB, %ld records\n", aPoly.Quads.size(), aSatMB, aMake.Count);
        if (isEzdxf && aPoly.Quads.size() <= THE_EZDXF_LOAD_FACES) {
            // Where the twin was already written above, the script gets another output name along
            // with --no-export, so the existing SAB file is not the path it is given.
            const std::string aCommand = "/usr/bin/python3 '" + aTwin + "' '" + aSat + "' '"
                                       + (isEzdxfTwin ? aSab : aSab + ".ezdxf") + "'" + (isEzdxfTwin ? "" : " --no-export");
            FILE*             aPipe    = ::popen (aCommand.c_str(), "r");
            double            aLoad = -1.0, anExport = -1.0;
            if (aPipe) {
                // The script is expected to print two numbers, the load time and the export time
                // in seconds. Anything else sets the load time to -1, which then shows in the
                // printed row.
                if (std::fscanf (aPipe, "%lf %lf", &aLoad, &anExport) != 2) {
                    aLoad = -1.0;
                }
                ::pclose (aPipe);
            }
            // Comes after pclose, which waits for the script to end, so a SAB file written by
            // ezdxf is complete when its size is taken here and when it is parsed below.
            std::printf ("  %-22s %8.3f s %8.1f MB/s (SAB %.1f MB written in %.3f s)\n", "ezdxf load SAT", aLoad,
                         aSatMB / aLoad, FileMB (aSab), anExport);
        }
        if (isStep) {
            // The kernel solid is built inside the child, so neither it nor the writer's data adds
            // to the parent's memory. The result is not looked at here; the STEP parse further
            // down reports on the file itself.
            VeltoBench::RunStepInChild ([&] {
                STEPControl_Writer aWriter;
                aWriter.Transfer (MakeKernelSolid (aPoly), STEPControl_AsIs);
                return aWriter.Write (aStep.c_str()) == IFSelect_RetDone ? 1L : -1L;
            });
        }
        const VeltoBench::StepFigures aSatRead = VeltoBench::RunStepInChild ([&] { return ParseAcis (aSat); });
        Report ("SAT parse", aSatRead, aSatMB, aSatMB);
        // The SAB file's own size gives the rate, but the memory is still compared with the SAT
        // file, as in the other rows.
        Report (isEzdxfTwin ? "SAB parse (ezdxf's)" : "SAB parse", VeltoBench::RunStepInChild ([&] { return ParseAcis (aSab); }),
                FileMB (aSab), aSatMB);
        if (isStep) {
            Report ("STEP Part 21 parse", VeltoBench::RunStepInChild ([&] { return ParseStep (aStep); }),
                    FileMB (aStep), aSatMB);
            std::printf ("  %-22s %.1f MB\n", "STEP file", FileMB (aStep));
        }
        // Uses RunInChild directly because only part of the child's work is to be timed: the parse
        // supplies the model, and the stopwatch starts after it. The figures are filled in by
        // hand, so the peak memory is not measured for this row.
        const VeltoBench::StepFigures aWrite = VeltoBench::RunInChild<VeltoBench::StepFigures> ([&] {
                                                   std::shared_ptr<vi::ACISBase_Model> aModel;
                                                   VeltoBench::StepFigures             aFigures;
                                                   aFigures.Count = ParseAcis (aSat, &aModel);
                                                   // Formatting into memory keeps the disk out of the
                                                   // measured time.
                                                   std::ostringstream     aStream;
                                                   vi::ACISBase_Formatter aFormatter;
                                                   aFormatter.SetWriterDrivers (Table (2));
                                                   const VeltoBench::Stopwatch aWatch;
                                                   aFormatter.Format (aModel, aStream);
                                                   aFigures.Seconds = aWatch.Seconds();
                                                   return aFigures;
                                               }).Value;
        // The rate is taken over the size of the SAT file that was read, not the length of the
        // text in the stream.
        Report ("SAT format", aWrite, aSatMB, aSatMB);
    }
    return 0;
}

} // namespace ACISParseBench

int main (int argc, char** argv)
{
    return ACISParseBench::Main (argc, argv);
}
