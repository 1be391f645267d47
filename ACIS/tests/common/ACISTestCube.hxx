/*
 * Builds one fixed cube model in memory for tests that need a known set of records. MakeCube goes
 * from the top down: body, attribute, transform, lump and shell, then the corners, then the faces
 * with their loops, planes, coedges and edges, and last five geometry records that the topology
 * does not use. The corners must exist before the faces, because planes and lines read their
 * positions. Two maps keyed by corner pair carry edges and coedges from one face to the next, so
 * that neighbouring faces share an edge. Record numbers follow the order of binding.
 */
#ifndef _ACISTestCube_HeaderFile
#define _ACISTestCube_HeaderFile

// A cube body built in memory through the record constructors, as the
// writer builds models: every class the library writes has a record in it
// (a transform, an attribute, boxes, a face parameter box, a loop type, and
// a cone, sphere, torus, ellipse and null surface beside the topology).

#include <ACISTest.hxx>

#include <ACISGeom_Cone.hxx>
#include <ACISGeom_ConeDef.hxx>
#include <ACISGeom_Ellipse.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISGeom_NullSurface.hxx>
#include <ACISGeom_NullSurfaceDef.hxx>
#include <ACISGeom_Plane.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISGeom_Sphere.hxx>
#include <ACISGeom_SphereDef.hxx>
#include <ACISGeom_Straight.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_Torus.hxx>
#include <ACISGeom_TorusDef.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_TransformDef.hxx>
#include <ACISTopo_Vertex.hxx>

#include <map>

namespace ACISTest {

// T is deduced from the handle, so the handle's type decides the link's type. Where a field links
// to a base class, the caller first converts the handle, as for the shell's owner or a face's
// surface.
template <typename T>
inline vi::ACISBase_Link<T> LinkTo (const opencascade::handle<T>& theTarget)
{
    return vi::ACISBase_Link<T> (theTarget);
}

//! A cube of side 2 with one corner at the origin, its header at theVersion.
inline ModelPtr MakeCube (int theVersion)
{
    // The version goes into the header and nowhere else: the same entities with the same values
    // are built for every version.
    opencascade::handle<vi::ACISBase_FileHeader> aHeader = new vi::ACISBase_FileHeader();
    aHeader->SetVersion (theVersion);
    // A fixed date keeps models built at different times alike.
    aHeader->date                     = "Thu Jan  1 00:00:00 1970";
    aHeader->numberOfTopLevelEntities = 1;
    ModelPtr aModel                   = std::make_shared<Model> (aHeader);
    int      aNumber                  = 0;
    // Numbers run from 0 without gaps in the order of the calls, so a record added in the middle
    // shifts all later ones. Entities may link to others not bound yet, and some links are set
    // after binding; both rely on the model and this function sharing the entities by handle.
    auto     anAdd = [&aModel, &aNumber] (const opencascade::handle<vi::ACISBase_Entity>& theEntity) {
        aModel->Bind (aNumber++, theEntity);
    };

    opencascade::handle<vi::ACISTopo_Body>  aBody  = new vi::ACISTopo_Body();
    opencascade::handle<vi::ACISTopo_Lump>  aLump  = new vi::ACISTopo_Lump();
    opencascade::handle<vi::ACISTopo_Shell> aShell = new vi::ACISTopo_Shell();
    aBody->lump     = LinkTo (aLump);
    aLump->body     = LinkTo (aBody);
    aLump->shell    = LinkTo (aShell);
    aShell->owner   = LinkTo (opencascade::handle<vi::ACISTopo_TopoEntity> (aLump));
    aBody->integer1100 = 5;
    aBody->CreateBndBox();
    // These are the extremes of the corner positions below, 0 to 2 on each axis, without the
    // body's transform applied.
    aBody->ChangeBndBoxCorner (0) = velto::ModelData_Point (0.0, 0.0, 0.0);
    aBody->ChangeBndBoxCorner (1) = velto::ModelData_Point (2.0, 2.0, 2.0);

    opencascade::handle<vi::ACISTopo_Transform>    aTransform = new vi::ACISTopo_Transform();
    opencascade::handle<vi::ACISTopo_TransformDef> aTrsfDef   = new vi::ACISTopo_TransformDef();
    // The values set here, such as 0.125 and -2.25, are exact in binary, so they can be compared
    // without a tolerance.
    aTrsfDef->translation = gp_XYZ (1.5, -2.25, 0.125);
    aTrsfDef->scale       = 0.5;
    aTrsfDef->matrix.SetValue (1, 2, 0.25);
    aTrsfDef->reflect     = true;
    aTransform->definition = aTrsfDef;
    aBody->transform       = LinkTo (aTransform);

    opencascade::handle<vi::ACISBase_Attrib> anAttrib = new vi::ACISBase_Attrib();
    anAttrib->Init (nullptr, nullptr, aBody);
    anAttrib->flags[3] = 7;
    // The link goes both ways: the attribute received the body in Init, and the body now points to
    // the attribute.
    aBody->attribute   = LinkTo (anAttrib);

    anAdd (aBody);
    anAdd (anAttrib);
    anAdd (aTransform);
    anAdd (aLump);
    anAdd (aShell);

    // Corners: bit 0 is x, bit 1 y, bit 2 z. Faces list their corners
    // counter-clockwise seen from outside.
    std::vector<opencascade::handle<vi::ACISTopo_Vertex> > aVertices;
    for (int i = 0; i < 8; ++i) {
        opencascade::handle<vi::ACISGeom_Point> aPoint = new vi::ACISGeom_Point();
        // For example i = 5 has bits 0 and 2 set and gives the corner (2, 0, 2).
        aPoint->position = gp_XYZ ((i & 1) ? 2.0 : 0.0, (i & 2) ? 2.0 : 0.0, (i & 4) ? 2.0 : 0.0);
        opencascade::handle<vi::ACISTopo_Vertex> aVertex = new vi::ACISTopo_Vertex();
        aVertex->point = LinkTo (aPoint);
        aVertices.push_back (aVertex);
        anAdd (aVertex);
        anAdd (aPoint);
    }
    // Rows match THE_NORMALS by index. Two faces that meet run along their common edge in opposite
    // directions, which the reversed flags below depend on; a row listed the other way round would
    // break that.
    const int THE_FACES[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 },
                                  { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    const double THE_NORMALS[6][3] = { { 0, 0, -1 }, { 0, 0, 1 }, { 0, -1, 0 }, { 0, 1, 0 }, { -1, 0, 0 }, { 1, 0, 0 } };
    std::map<std::pair<int, int>, opencascade::handle<vi::ACISTopo_CoEdge> > aFirstCoEdge;
    std::map<std::pair<int, int>, opencascade::handle<vi::ACISTopo_Edge> >   anEdges;
    opencascade::handle<vi::ACISTopo_Face>                                  aPrevious;
    for (int f = 0; f < 6; ++f) {
        opencascade::handle<vi::ACISTopo_Face>     aFace     = new vi::ACISTopo_Face();
        opencascade::handle<vi::ACISTopo_Loop>     aLoop     = new vi::ACISTopo_Loop();
        opencascade::handle<vi::ACISGeom_Plane>    aPlane    = new vi::ACISGeom_Plane();
        opencascade::handle<vi::ACISGeom_PlaneDef> aPlaneDef = new vi::ACISGeom_PlaneDef();
        const gp_XYZ aNormal (THE_NORMALS[f][0], THE_NORMALS[f][1], THE_NORMALS[f][2]);
        aPlaneDef->rootPoint  = aVertices[THE_FACES[f][0]]->point->position;
        aPlaneDef->normal     = aNormal;
        // The u direction has to lie in the plane: Y for the two faces whose normal is along X, X
        // for the other four.
        aPlaneDef->uDirection = std::fabs (aNormal.X()) > 0.5 ? gp_XYZ (0, 1, 0) : gp_XYZ (1, 0, 0);
        aPlaneDef->reverseV   = f == 1;
        aPlane->definition    = aPlaneDef;
        aFace->surface        = LinkTo (opencascade::handle<vi::ACISGeom_Surface> (aPlane));
        aFace->loop           = LinkTo (aLoop);
        aFace->shell          = LinkTo (aShell);
        aLoop->face           = LinkTo (aFace);
        // The shell points to the first face only; the rest are reached through nextFace. This
        // branch also keeps aPrevious from being used while it is still null. The parameter box
        // takes four different bounds, so a mix-up between them shows.
        if (f == 0) {
            aShell->face = LinkTo (aFace);
            aFace->paramBox.reset (new vi::ACISTopo_ParamBox());
            aFace->paramBox->Low[0]  = -1.0;
            aFace->paramBox->High[0] = 1.0;
            aFace->paramBox->Low[1]  = -3.0;
            aFace->paramBox->High[1] = 3.5;
            aLoop->loopType          = 1;
            aLoop->CreateBndBox();
        } else {
            aPrevious->nextFace = LinkTo (aFace);
        }
        if (f == 5) {
            aFace->doubleSided = true;
            aFace->inside      = true;
        }
        aPrevious = aFace;
        anAdd (aFace);
        anAdd (aLoop);
        anAdd (aPlane);
        std::vector<opencascade::handle<vi::ACISTopo_CoEdge> > aCoEdges;
        for (int k = 0; k < 4; ++k) {
            const int  aFrom = THE_FACES[f][k];
            const int  aTo   = THE_FACES[f][(k + 1) % 4];
            // The smaller corner comes first, so both directions give one key. Face 0 runs from 3
            // to 1 and face 5 from 1 to 3: both get (1, 3), and only the first coedge is reversed.
            const auto aKey  = std::make_pair (std::min (aFrom, aTo), std::max (aFrom, aTo));
            opencascade::handle<vi::ACISTopo_CoEdge> aCoEdge = new vi::ACISTopo_CoEdge();
            aCoEdge->owner    = LinkTo (opencascade::handle<vi::ACISTopo_TopoEntity> (aLoop));
            aCoEdge->reversed = aFrom > aTo;
            // Looking up a new key inserts a null handle. The reference lets the branch below fill
            // that map entry in place, and the next face finds the edge there.
            opencascade::handle<vi::ACISTopo_Edge>& anEdge = anEdges[aKey];
            if (anEdge.IsNull()) {
                anEdge = new vi::ACISTopo_Edge();
                opencascade::handle<vi::ACISGeom_Straight>    aLine    = new vi::ACISGeom_Straight();
                opencascade::handle<vi::ACISGeom_StraightDef> aLineDef = new vi::ACISGeom_StraightDef();
                aLineDef->rootPoint  = aVertices[aKey.first]->point->position;
                // Dividing by the side length gives a unit direction, so the edge's parameters 0
                // and 2 are distances from the first corner. Another cube size would need this
                // divisor and endParameter changed together.
                aLineDef->direction  = (aVertices[aKey.second]->point->position - aLineDef->rootPoint) / 2.0;
                aLineDef->rangeStart = -0.5;
                aLine->definition    = aLineDef;
                anEdge->startVertex    = LinkTo (aVertices[aKey.first]);
                anEdge->endVertex      = LinkTo (aVertices[aKey.second]);
                anEdge->startParameter = 0.0;
                anEdge->endParameter   = 2.0;
                anEdge->curve          = LinkTo (opencascade::handle<vi::ACISGeom_Curve> (aLine));
                anEdge->coedge         = LinkTo (aCoEdge);
                anEdge->convexity      = 4;
                anEdge->CreateBndBox();
                // A later edge overwrites the link, so a vertex keeps the last edge created at it:
                // corner 0 ends with the edge to corner 4.
                aVertices[aKey.first]->edge  = LinkTo (anEdge);
                aVertices[aKey.second]->edge = LinkTo (anEdge);
                aFirstCoEdge[aKey]           = aCoEdge;
                anAdd (anEdge);
                anAdd (aLine);
            } else {
                // The second visit to an edge pairs the two coedges with each other. This holds
                // for exactly two faces at each edge, as in a closed cube.
                aCoEdge->partner                = LinkTo (aFirstCoEdge[aKey]);
                aFirstCoEdge[aKey]->partner     = LinkTo (aCoEdge);
            }
            aCoEdge->edge = LinkTo (anEdge);
            aCoEdges.push_back (aCoEdge);
            anAdd (aCoEdge);
        }
        for (int k = 0; k < 4; ++k) {
            // The ring can be closed only once all four coedges exist. Adding 3 modulo 4 steps
            // back by one without going negative: k = 0 gives 3.
            aCoEdges[k]->nextCoedge     = LinkTo (aCoEdges[(k + 1) % 4]);
            aCoEdges[k]->previousCoedge = LinkTo (aCoEdges[(k + 3) % 4]);
        }
        aLoop->coedge = LinkTo (aCoEdges[0]);
    }

    // Geometry beside the topology: every other surface and the ellipse.
    opencascade::handle<vi::ACISGeom_Cone>    aCone    = new vi::ACISGeom_Cone();
    opencascade::handle<vi::ACISGeom_ConeDef> aConeDef = new vi::ACISGeom_ConeDef();
    // The base ellipse is used without being created here, so the ConeDef constructor has to
    // supply it.
    aConeDef->baseEllipse->centre      = gp_XYZ (1, 1, 0);
    aConeDef->baseEllipse->normal      = gp_XYZ (0, 0, 1);
    aConeDef->baseEllipse->majorAxis   = gp_XYZ (0.75, 0, 0);
    aConeDef->baseEllipse->radiusRatio = 0.5;
    aConeDef->baseEllipse->rangeStart  = 0.25;
    // Sine and cosine must belong to one angle: 0.36 + 0.64 = 1.
    aConeDef->sineAngle                = 0.6;
    aConeDef->cosineAngle              = 0.8;
    aConeDef->uScale                   = 0.75;
    aConeDef->reversed                 = true;
    aConeDef->vRangeEnd                = 4.0;
    aCone->definition                  = aConeDef;
    anAdd (aCone);
    opencascade::handle<vi::ACISGeom_Sphere>    aSphere    = new vi::ACISGeom_Sphere();
    opencascade::handle<vi::ACISGeom_SphereDef> aSphereDef = new vi::ACISGeom_SphereDef();
    aSphereDef->centre           = gp_XYZ (1, 1, 1);
    aSphereDef->radius           = 3.0;
    aSphereDef->uOriginDirection = gp_XYZ (1, 0, 0);
    aSphereDef->poleDirection    = gp_XYZ (0, 0, 1);
    aSphereDef->reverseV         = true;
    aSphere->definition          = aSphereDef;
    anAdd (aSphere);
    opencascade::handle<vi::ACISGeom_Torus>    aTorus    = new vi::ACISGeom_Torus();
    opencascade::handle<vi::ACISGeom_TorusDef> aTorusDef = new vi::ACISGeom_TorusDef();
    aTorusDef->centre           = gp_XYZ (0, 0, 1);
    aTorusDef->normal           = gp_XYZ (0, 1, 0);
    // The major radius exceeds the minor one, so the tube does not meet itself.
    aTorusDef->majorRadius      = 4.0;
    aTorusDef->minorRadius      = 1.0;
    aTorusDef->uOriginDirection = gp_XYZ (0, 0, 1);
    aTorusDef->uRangeStart      = 0.0;
    aTorusDef->uRangeEnd        = 1.0;
    aTorus->definition          = aTorusDef;
    anAdd (aTorus);
    opencascade::handle<vi::ACISGeom_Ellipse>    anEllipse    = new vi::ACISGeom_Ellipse();
    opencascade::handle<vi::ACISGeom_EllipseDef> anEllipseDef = new vi::ACISGeom_EllipseDef();
    anEllipseDef->centre      = gp_XYZ (2, 2, 2);
    anEllipseDef->normal      = gp_XYZ (1, 0, 0);
    anEllipseDef->majorAxis   = gp_XYZ (0, 0.5, 0);
    // Ratio 1 makes this a circle of radius 0.5, the length of the major axis, in the plane x = 2.
    anEllipseDef->radiusRatio = 1.0;
    anEllipseDef->rangeStart  = 0.0;
    anEllipseDef->rangeEnd    = 3.0;
    anEllipse->definition     = anEllipseDef;
    anAdd (anEllipse);
    opencascade::handle<vi::ACISGeom_NullSurface> aNull = new vi::ACISGeom_NullSurface();
    aNull->definition                                   = new vi::ACISGeom_NullSurfaceDef();
    anAdd (aNull);
    // The model now holds 92 records, 0 to 91: 5 at the head, 16 for corners, 18 for faces, 24
    // coedges, 24 for edges and lines, and 5 loose ones.
    return aModel;
}

} // namespace ACISTest

#endif
