/*
 * Turns a kernel shape into linked XT nodes and writes them as a transmit file. Body walks down
 * through Shell, Face, Loop, Edge and Vertex, and Curve and Surface supply the geometry as the
 * walk reaches it. New records the nodes in one list whose order later gives the tags, so the
 * order of creation is part of the output. Edges and vertices are looked up in maps first, so that
 * faces sharing an edge also share its node, and Loop pairs the halfedges through that shared
 * node. A test sets its hooks, calls Body, may call SetFirst, and then calls Model or File.
 */
#ifndef _ParaTestBuilder_HeaderFile
#define _ParaTestBuilder_HeaderFile

// A test tool that writes a kernel solid or shell as XT nodes, the way
// transmit files hold them: metres, no seam or degenerated edges (a closed
// surface's face has its loops only, a sphere or torus face none), one
// halfedge per use of an edge, optional pcurves and trimmed curves. The
// reader's results are compared with the kernel shape it came from.

#include <ParaTest.hxx>

#include <ParaSchema_AllTypes.hxx>

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ParaTestBuilder {

using namespace velto::internal;

// Passed to Body, which keeps a copy for the deeper steps: Edge reads Trimmed and Loop reads
// PCurves, while the body type and the region switches are used in Body itself.
struct Options
{
    int  BodyType     = 1;     //!< 1 solid, 3 sheet, 6 and others as given
    bool VoidRegion   = true;  //!< the infinite void region first, as files have it
    // A face allows them when both parameter scales from Surface are non-zero. Spun, swept and
    // offset surfaces, left-handed cones and surfaces given by a test do not.
    bool PCurves      = false; //!< SP_CURVEs on the halfedges of faces that allow them
    // Curves given through EdgeCurve are linked as they are, without the wrapper.
    bool Trimmed      = false; //!< every edge's curve under a TRIMMED_CURVE
    bool Regions      = true;  //!< false: the body lists its shells only
};

// Sets one direction only. Back references such as a region's previous or a halfedge's other need
// their own call.
inline void Link (ParaBase_EntityRef& theRef, const opencascade::handle<ParaBase_Entity>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

// Positions and lengths take the builder's scale, directions keep the default 1.0 so that unit
// vectors stay unit. With 0.001 the point (10, 0, 0) becomes (0.01, 0, 0).
inline ParaBase::Vector Vec (const gp_XYZ& theXYZ, double theScale = 1.0)
{
    ParaBase::Vector aVector;
    aVector.X = theXYZ.X() * theScale;
    aVector.Y = theXYZ.Y() * theScale;
    aVector.Z = theXYZ.Z() * theScale;
    return aVector;
}

// One builder serves one model. The node list and the edge and vertex maps live as long as the
// builder, so a second shape that shares edges with the first gets the same EDGE nodes.
class Builder
{
public:
    //! theScale turns kernel lengths into XT lengths (metres from millimetres).
    explicit Builder (double theScale = 0.001) : myScale (theScale) {}

    template <typename T>
    opencascade::handle<T> New()
    {
        // The nodes of the builder are made here, because Model tags and binds just what is in
        // myNodes. A node a test creates by itself and links in would get neither a tag nor a
        // slot.
        opencascade::handle<T> aNode = new T();
        myNodes.push_back (aNode);
        return aNode;
    }

    //! The nodes made so far in a model of schema theMajor, tags in order.
    //! The model is made once and kept: a model frees its nodes' links when
    //! it goes, so that the nodes cannot serve a second one.
    const std::shared_ptr<ParaBase_Model>& Model (int theMajor = 30) const
    {
        // theMajor counts on the first call only. Later calls, also those through File, return the
        // kept model whatever major they ask for.
        if (!myModel) {
            myModel = std::make_shared<ParaBase_Model> (theMajor);
        }
        // Starts after the nodes bound by earlier calls, so that nodes made since then are added
        // and the old tags stay. With 4 slots the loop begins at i = 3, and the fourth node gets
        // tag 4.
        for (size_t i = static_cast<size_t> (myModel->NbSlots()) - 1; i < myNodes.size(); ++i) {
            myNodes[i]->SetTag (static_cast<int> (i) + 1);
            myModel->Bind (static_cast<int> (i) + 1, myNodes[i]);
        }
        return myModel;
    }

    //! The model as a transmit file.
    std::string File (bool theIsBinary = false, bool theSkipHeader = false, int theMajor = 30) const
    {
        // Calls Model, so the tags are fixed from here on. The result is an empty string when
        // formatting fails.
        return ParaTest::Write (Model (theMajor),
                                theIsBinary ? ParaBase_Formatter::FileFormat_NeutralBinary : ParaBase_Formatter::FileFormat_Text,
                                theSkipHeader);
    }

    double Scale() const { return myScale; }

    //! Moves a node to the front: the model's first node is where a reader
    //! starts. Before the first call of Model only.
    void SetFirst (const opencascade::handle<ParaBase_Entity>& theNode)
    {
        // The nodes that stood before theNode move back by one and keep their order: A, B, C, D
        // with C chosen becomes C, A, B, D. Once Model has run, positions and tags would no longer
        // agree. A node that is not in the list changes nothing.
        const auto aFound = std::find (myNodes.begin(), myNodes.end(), theNode);
        if (aFound != myNodes.end()) {
            std::rotate (myNodes.begin(), aFound, aFound + 1);
        }
    }

    //! Nodes a test gives some faces and edges instead of their own
    //! geometry (a null node: the builder's own).
    std::function<opencascade::handle<ParaBase_Entity> (const TopoDS_Face&)> FaceSurface;
    // Asked once per kernel edge, since Edge returns the stored node on later uses. The node
    // returned should come from this builder's New, or the model will not hold it. FaceSurface is
    // asked on each call of Face, and its node also turns off the pcurves of that face.
    std::function<opencascade::handle<ParaBase_Entity> (const TopoDS_Edge&)> EdgeCurve;

    // Geometry.

    opencascade::handle<ParaBase_Entity> Point (const gp_Pnt& thePoint)
    {
        opencascade::handle<POINT> aPoint = New<POINT>();
        aPoint->pvec                      = Vec (thePoint.XYZ(), myScale);
        return aPoint;
    }

    opencascade::handle<B_CURVE> BCurve (const opencascade::handle<Geom_BSplineCurve>& theCurve)
    {
        // Works on a copy, because opening a periodic curve changes its poles and knots and the
        // kernel shape must stay as it was for the later comparison.
        opencascade::handle<Geom_BSplineCurve> aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (theCurve->Copy());
        if (aCurve->IsPeriodic()) {
            aCurve->SetNotPeriodic();
        }
        // Asked after the curve is opened, as are the poles and knots below, so that flag, counts
        // and arrays describe the same curve.
        const bool isRational = aCurve->IsRational();
        std::vector<double> aValues;
        for (int i = 1; i <= aCurve->NbPoles(); ++i) {
            const double w = isRational ? aCurve->Weight (i) : 1.0;
            // Rational poles are stored multiplied by their weight, with the weight itself as
            // fourth value and not scaled. Pole (10, 0, 0) with weight 0.5 and scale 0.001 gives
            // 0.005, 0, 0, 0.5.
            const gp_XYZ p = aCurve->Pole (i).XYZ() * myScale * w;
            aValues.insert (aValues.end(), {p.X(), p.Y(), p.Z()});
            if (isRational) {
                aValues.push_back (w);
            }
        }
        // Distinct knots and their multiplicities go into two parallel arrays, not one flat list.
        // A cubic with 4 poles and no inner knot gives knots 0, 1 and multiplicities 4, 4, whose
        // sum is poles + degree + 1 = 8.
        std::vector<double> aKnots;
        std::vector<short>  aMults;
        for (int i = 1; i <= aCurve->NbKnots(); ++i) {
            aKnots.push_back (aCurve->Knot (i));
            aMults.push_back (static_cast<short> (aCurve->Multiplicity (i)));
        }
        return Spline (aCurve->Degree(), aCurve->NbPoles(), isRational ? 4 : 3, isRational, aValues, aKnots, aMults);
    }

    //! A 2D curve: two values per pole (three with the weight when rational).
    opencascade::handle<B_CURVE> BCurve2d (const opencascade::handle<Geom2d_BSplineCurve>& theCurve)
    {
        // No length scale is applied here, since a pole holds surface parameters and not lengths.
        // PCurve has already brought them to XT parameters.
        const bool          isRational = theCurve->IsRational();
        std::vector<double> aValues;
        for (int i = 1; i <= theCurve->NbPoles(); ++i) {
            const double w = isRational ? theCurve->Weight (i) : 1.0;
            aValues.push_back (theCurve->Pole (i).X() * w);
            aValues.push_back (theCurve->Pole (i).Y() * w);
            if (isRational) {
                aValues.push_back (w);
            }
        }
        std::vector<double> aKnots;
        std::vector<short>  aMults;
        for (int i = 1; i <= theCurve->NbKnots(); ++i) {
            aKnots.push_back (theCurve->Knot (i));
            aMults.push_back (static_cast<short> (theCurve->Multiplicity (i)));
        }
        return Spline (theCurve->Degree(), theCurve->NbPoles(), isRational ? 3 : 2, isRational, aValues, aKnots, aMults);
    }

    //! A B_CURVE from raw values, for the knot and layout tables.
    opencascade::handle<B_CURVE> Spline (int theDegree, int theNbVertices, int theDim, bool theIsRational,
                                         const std::vector<double>& theValues, const std::vector<double>& theKnots,
                                         const std::vector<short>& theMults)
    {
        // The counts and arrays are stored as given, without a check. For a consistent curve
        // theValues holds theNbVertices × theDim numbers, where theDim includes the weight, and
        // theMults is as long as theKnots.
        opencascade::handle<B_CURVE>          aCurve = New<B_CURVE>();
        opencascade::handle<NURBS_CURVE>      aNurbs = New<NURBS_CURVE>();
        opencascade::handle<BSPLINE_VERTICES> aVerts = New<BSPLINE_VERTICES>();
        opencascade::handle<KNOT_MULT>        aMult  = New<KNOT_MULT>();
        opencascade::handle<KNOT_SET>         aKnots = New<KNOT_SET>();
        aCurve->sense = '+';
        Link (aCurve->nurbs, aNurbs);
        aNurbs->degree     = static_cast<short> (theDegree);
        aNurbs->n_vertices = theNbVertices;
        aNurbs->vertex_dim = static_cast<short> (theDim);
        aNurbs->rational   = theIsRational;
        // The number of distinct knots, not the sum of their multiplicities.
        aNurbs->n_knots    = static_cast<int> (theKnots.size());
        aNurbs->knot_type  = 1;
        Link (aNurbs->bspline_vertices, aVerts);
        Link (aNurbs->knot_mult, aMult);
        Link (aNurbs->knots, aKnots);
        aVerts->vertices.assign (theValues.begin(), theValues.end());
        aMult->mult.assign (theMults.begin(), theMults.end());
        aKnots->knots.assign (theKnots.begin(), theKnots.end());
        return aCurve;
    }

    // Chooses the node by the curve's class. Lines, circles and ellipses are written whole,
    // without their range; theFirst and theLast matter only for curves that must be converted to a
    // spline.
    opencascade::handle<ParaBase_Entity> Curve (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast)
    {
        // The trimming is dropped and the basis curve written. The range passed on is the
        // caller's, not that of the trimmed curve.
        if (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (theCurve.get())) {
            return Curve (aTrimmed->BasisCurve(), theFirst, theLast);
        }
        if (const Geom_Line* aLine = dynamic_cast<const Geom_Line*> (theCurve.get())) {
            opencascade::handle<LINE> aNode = New<LINE>();
            aNode->sense                    = '+';
            // The origin is scaled and the direction is not, so a line's parameter is a length in
            // metres. Edge has to scale the trimming parameters of lines for this reason.
            aNode->pvec                     = Vec (aLine->Position().Location().XYZ(), myScale);
            aNode->direction                = Vec (aLine->Position().Direction().XYZ());
            return aNode;
        }
        if (const Geom_Circle* aCircle = dynamic_cast<const Geom_Circle*> (theCurve.get())) {
            opencascade::handle<CIRCLE> aNode = New<CIRCLE>();
            aNode->sense                      = '+';
            // A kernel circle's frame is right-handed by construction, so the axis needs no
            // correction of the kind Main makes for surfaces. The parameter is an angle and the
            // same on both sides.
            aNode->centre                     = Vec (aCircle->Location().XYZ(), myScale);
            aNode->normal                     = Vec (aCircle->Axis().Direction().XYZ());
            aNode->x_axis                     = Vec (aCircle->XAxis().Direction().XYZ());
            aNode->radius                     = aCircle->Radius() * myScale;
            return aNode;
        }
        if (const Geom_Ellipse* anEllipse = dynamic_cast<const Geom_Ellipse*> (theCurve.get())) {
            opencascade::handle<ELLIPSE> aNode = New<ELLIPSE>();
            aNode->sense                       = '+';
            aNode->centre                      = Vec (anEllipse->Location().XYZ(), myScale);
            aNode->normal                      = Vec (anEllipse->Axis().Direction().XYZ());
            aNode->x_axis                      = Vec (anEllipse->XAxis().Direction().XYZ());
            aNode->major_radius                = anEllipse->MajorRadius() * myScale;
            aNode->minor_radius                = anEllipse->MinorRadius() * myScale;
            return aNode;
        }
        // A spline is written over its full range. Other curves, for example parabolas, are cut to
        // the edge's range before the conversion, because an unbounded curve has no spline form.
        opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (theCurve);
        if (aSpline.IsNull()) {
            aSpline = GeomConvert::CurveToBSplineCurve (new Geom_TrimmedCurve (theCurve, theFirst, theLast));
        }
        return BCurve (aSpline);
    }

    //! The XT node of a surface and the scales from its XT parameters to
    //! the kernel's (u_kernel = u_xt × scale).
    opencascade::handle<ParaBase_Entity> Surface (const opencascade::handle<Geom_Surface>& theSurface, double& theUScale, double& theVScale)
    {
        // The value 1.0 stands for parameters that are the same on both sides: the angles of
        // cylinders, cones, spheres and tori, and the parameters of splines. The cases below
        // overwrite what differs.
        theUScale = theVScale = 1.0;
        // Scale for parameters that are lengths. With myScale 0.001 it is 1000: an XT parameter of
        // 0.01 is 10 in the kernel.
        const double c = 1.0 / myScale;
        // The rectangle is dropped, since the loops bound the face. The scales come from the basis
        // surface.
        if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (theSurface.get())) {
            return Surface (aTrimmed->BasisSurface(), theUScale, theVScale);
        }
        if (const Geom_Plane* aPlane = dynamic_cast<const Geom_Plane*> (theSurface.get())) {
            opencascade::handle<PLANE> aNode = New<PLANE>();
            aNode->pvec                      = Vec (aPlane->Location().XYZ(), myScale);
            aNode->normal                    = Vec (Main (aPlane->Position()));
            aNode->x_axis                    = Vec (aPlane->Position().XDirection().XYZ());
            // Both parameters of a plane are lengths. Neither changes sign for a left-handed
            // frame, because X and Y are written unchanged and the normal is made from them.
            theUScale = theVScale = c;
            return Sensed (aNode, aPlane->Position());
        }
        if (const Geom_CylindricalSurface* aCylinder = dynamic_cast<const Geom_CylindricalSurface*> (theSurface.get())) {
            opencascade::handle<CYLINDER> aNode = New<CYLINDER>();
            aNode->pvec                         = Vec (aCylinder->Location().XYZ(), myScale);
            aNode->axis                         = Vec (Main (aCylinder->Position()));
            aNode->x_axis                       = Vec (aCylinder->Position().XDirection().XYZ());
            aNode->radius                       = aCylinder->Radius() * myScale;
            // A left-handed frame written right-handed runs v the other way.
            theVScale = aCylinder->Position().Direct() ? c : -c;
            return Sensed (aNode, aCylinder->Position());
        }
        if (const Geom_ConicalSurface* aCone = dynamic_cast<const Geom_ConicalSurface*> (theSurface.get())) {
            opencascade::handle<CONE> aNode = New<CONE>();
            aNode->pvec                     = Vec (aCone->Location().XYZ(), myScale);
            aNode->axis                     = Vec (Main (aCone->Position()));
            aNode->x_axis                   = Vec (aCone->Position().XDirection().XYZ());
            aNode->radius                   = aCone->RefRadius() * myScale;
            aNode->sin_half_angle           = std::sin (aCone->SemiAngle());
            aNode->cos_half_angle           = std::cos (aCone->SemiAngle());
            // The kernel measures v along the slant and XT along the axis, hence the division by
            // the cosine. At a half angle of 60 degrees an XT v of 0.01 is 10 / 0.5 = 20 along the
            // slant. For a left-handed frame the scale is 0, which means no pcurves.
            theVScale                       = aCone->Position().Direct() ? c / aNode->cos_half_angle : 0.0;
            return Sensed (aNode, aCone->Position());
        }
        if (const Geom_SphericalSurface* aSphere = dynamic_cast<const Geom_SphericalSurface*> (theSurface.get())) {
            opencascade::handle<SPHERE> aNode = New<SPHERE>();
            aNode->centre                     = Vec (aSphere->Location().XYZ(), myScale);
            aNode->axis                       = Vec (Main (aSphere->Position()));
            aNode->x_axis                     = Vec (aSphere->Position().XDirection().XYZ());
            aNode->radius                     = aSphere->Radius() * myScale;
            // v is an angle from the equator. Turning the axis round for a left-handed frame swaps
            // the poles, so 0.3 in the kernel becomes -0.3 in the file.
            theVScale                         = aSphere->Position().Direct() ? 1.0 : -1.0;
            return Sensed (aNode, aSphere->Position());
        }
        if (const Geom_ToroidalSurface* aTorus = dynamic_cast<const Geom_ToroidalSurface*> (theSurface.get())) {
            opencascade::handle<TORUS> aNode = New<TORUS>();
            aNode->centre                    = Vec (aTorus->Location().XYZ(), myScale);
            aNode->axis                      = Vec (Main (aTorus->Position()));
            aNode->x_axis                    = Vec (aTorus->Position().XDirection().XYZ());
            aNode->major_radius              = aTorus->MajorRadius() * myScale;
            aNode->minor_radius              = aTorus->MinorRadius() * myScale;
            theVScale                        = aTorus->Position().Direct() ? 1.0 : -1.0;
            return Sensed (aNode, aTorus->Position());
        }
        if (const Geom_SurfaceOfRevolution* aRevolution = dynamic_cast<const Geom_SurfaceOfRevolution*> (theSurface.get())) {
            opencascade::handle<SPUN_SURF> aNode  = New<SPUN_SURF>();
            const opencascade::handle<Geom_Curve> aProfile = aRevolution->BasisCurve();
            // The profile gets its whole own range, as no edge is at hand to limit it. Curve uses
            // this range only if it has to convert the profile.
            Link (aNode->profile, Curve (aProfile, aProfile->FirstParameter(), aProfile->LastParameter()));
            aNode->sense = '+';
            aNode->base  = Vec (aRevolution->Axis().Location().XYZ(), myScale);
            aNode->axis  = Vec (aRevolution->Axis().Direction().XYZ());
            // Zero is a mark and not a factor: Loop tests for it and skips PCurve, which would
            // divide by it.
            theUScale = theVScale = 0.0; // no pcurves on it
            return aNode;
        }
        if (const Geom_SurfaceOfLinearExtrusion* anExtrusion = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*> (theSurface.get())) {
            opencascade::handle<SWEPT_SURF>       aNode    = New<SWEPT_SURF>();
            const opencascade::handle<Geom_Curve> aSection = anExtrusion->BasisCurve();
            Link (aNode->section, Curve (aSection, aSection->FirstParameter(), aSection->LastParameter()));
            aNode->sense = '+';
            aNode->sweep = Vec (anExtrusion->Direction().XYZ());
            theUScale = theVScale = 0.0;
            return aNode;
        }
        if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (theSurface.get())) {
            opencascade::handle<OFFSET_SURF> aNode = New<OFFSET_SURF>();
            double                           aU = 1., aV = 1.;
            // The scales of the basis are received in locals and dropped, since an offset face
            // gets no pcurves.
            Link (aNode->surface, Surface (anOffset->BasisSurface(), aU, aV));
            aNode->sense  = '+';
            aNode->offset = anOffset->Offset() * myScale;
            aNode->check  = 'U';
            aNode->scale  = 1.0;
            theUScale = theVScale = 0.0;
            return aNode;
        }
        // Spline and Bezier surfaces come here. Their knots are written unchanged, so the scales
        // stay at 1.0.
        const opencascade::handle<Geom_BSplineSurface> aSpline = GeomConvert::SurfaceToBSplineSurface (theSurface);
        return BSurface (aSpline);
    }

    opencascade::handle<ParaBase_Entity> BSurface (const opencascade::handle<Geom_BSplineSurface>& theSurface)
    {
        // A copy, for the same reason as in BCurve: opening the periodic directions must not alter
        // the kernel surface.
        opencascade::handle<Geom_BSplineSurface> aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (theSurface->Copy());
        if (aSurface->IsUPeriodic()) {
            aSurface->SetUNotPeriodic();
        }
        if (aSurface->IsVPeriodic()) {
            aSurface->SetVNotPeriodic();
        }
        opencascade::handle<B_SURFACE>        aNode  = New<B_SURFACE>();
        opencascade::handle<NURBS_SURF>       aNurbs = New<NURBS_SURF>();
        opencascade::handle<BSPLINE_VERTICES> aVerts = New<BSPLINE_VERTICES>();
        aNode->sense = '+';
        Link (aNode->nurbs, aNurbs);
        // One rational direction is enough to give every pole a weight, as the file has one
        // vertex_dim for the whole net.
        const bool isRational = aSurface->IsURational() || aSurface->IsVRational();
        aNurbs->u_degree      = static_cast<short> (aSurface->UDegree());
        aNurbs->v_degree      = static_cast<short> (aSurface->VDegree());
        aNurbs->n_u_vertices  = aSurface->NbUPoles();
        aNurbs->n_v_vertices  = aSurface->NbVPoles();
        aNurbs->vertex_dim    = static_cast<short> (isRational ? 4 : 3);
        aNurbs->rational      = isRational;
        Link (aNurbs->bspline_vertices, aVerts);
        for (int i = 1; i <= aSurface->NbUPoles(); ++i) {
            // The v index runs fastest. In a net of 2 × 3 poles, pole (2, 1) follows (1, 3) and is
            // the fourth; without weights its values start at position 9.
            for (int j = 1; j <= aSurface->NbVPoles(); ++j) {
                const double w = isRational ? aSurface->Weight (i, j) : 1.0;
                const gp_XYZ p = aSurface->Pole (i, j).XYZ() * myScale * w;
                aVerts->vertices.insert (aVerts->vertices.end(), {p.X(), p.Y(), p.Z()});
                if (isRational) {
                    aVerts->vertices.push_back (w);
                }
            }
        }
        // Makes the two knot nodes of one direction and links them into the references passed in.
        // The kernel's u and v accessors have different names, so they are handed over as
        // functions.
        auto aKnotNodes = [this] (int theCount, const std::function<double (int)>& theKnot, const std::function<int (int)>& theMult,
                                  ParaBase_EntityRef& theKnots, ParaBase_EntityRef& theMults) {
            opencascade::handle<KNOT_SET>  aKnots = New<KNOT_SET>();
            opencascade::handle<KNOT_MULT> aMults = New<KNOT_MULT>();
            for (int i = 1; i <= theCount; ++i) {
                aKnots->knots.push_back (theKnot (i));
                aMults->mult.push_back (static_cast<short> (theMult (i)));
            }
            Link (theKnots, aKnots);
            Link (theMults, aMults);
        };
        aKnotNodes (
            aSurface->NbUKnots(), [&] (int i) { return aSurface->UKnot (i); }, [&] (int i) { return aSurface->UMultiplicity (i); },
            aNurbs->u_knots, aNurbs->u_knot_mult);
        aKnotNodes (
            aSurface->NbVKnots(), [&] (int i) { return aSurface->VKnot (i); }, [&] (int i) { return aSurface->VMultiplicity (i); },
            aNurbs->v_knots, aNurbs->v_knot_mult);
        aNurbs->n_u_knots = aSurface->NbUKnots();
        aNurbs->n_v_knots = aSurface->NbVKnots();
        return aNode;
    }

    // Topology.

    //! The nodes of a solid (or, with a sheet body type, a shell); the BODY
    //! comes first among the nodes when this is the first call.
    opencascade::handle<BODY> Body (const TopoDS_Shape& theShape, const Options& theOptions = Options())
    {
        // Must be set before any shell is built, because Edge and Loop read the options from the
        // member.
        myOptions                  = theOptions;
        opencascade::handle<BODY> aBody = New<BODY>();
        aBody->body_type  = theOptions.BodyType;
        aBody->res_linear = 1e-8;
        aBody->res_size   = 1000.0;
        opencascade::handle<REGION> aFirstRegion, aLastRegion;
        // Adds a region to the body's doubly linked list in the order of the calls. The first
        // region is remembered and linked to the body at the end.
        auto aChainRegion = [&] (const opencascade::handle<REGION>& theRegion) {
            Link (theRegion->body, aBody);
            if (aLastRegion.IsNull()) {
                aFirstRegion = theRegion;
            } else {
                Link (aLastRegion->next, theRegion);
                Link (theRegion->previous, aLastRegion);
            }
            aLastRegion = theRegion;
        };
        if (theOptions.VoidRegion) {
            opencascade::handle<REGION> aVoid = New<REGION>();
            aVoid->type                       = 'V';
            aChainRegion (aVoid);
        }
        opencascade::handle<SHELL> aFirstShell, aLastShell;
        std::vector<TopoDS_Shape>  aShells;
        for (TopExp_Explorer anExp (theShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
            aShells.push_back (anExp.Current());
        }
        if (aShells.empty() && theShape.ShapeType() == TopAbs_SHELL) {
            aShells.push_back (theShape);
        }
        opencascade::handle<REGION> aSolid = New<REGION>();
        // Any body type other than 1 gets a second 'V' region here when the void region is written
        // too. The shells hang on this region, and the void one has none.
        aSolid->type                       = theOptions.BodyType == 1 ? 'S' : 'V';
        aChainRegion (aSolid);
        // All shells go under the one region and are chained by next only. Shell leaves body and
        // region open, so they are set here.
        for (const TopoDS_Shape& aKernelShell : aShells) {
            opencascade::handle<SHELL> aShell = Shell (aKernelShell);
            Link (aShell->body, aBody);
            Link (aShell->region, aSolid);
            if (aLastShell.IsNull()) {
                aFirstShell = aShell;
            } else {
                Link (aLastShell->next, aShell);
            }
            aLastShell = aShell;
        }
        Link (aSolid->shell, aFirstShell);
        // With Regions off the REGION nodes are still made and the shells still refer to them.
        // Just the link from the body is left out, so a reader has to start from the body's shell.
        if (theOptions.Regions) {
            Link (aBody->region, aFirstRegion);
        }
        Link (aBody->shell, aFirstShell);
        // Has to wait until all shells are built: before that, an edge with one use may still get
        // its second one from a later face.
        AddLaminarPartners();
        return aBody;
    }

    //! An edge used by one face only gets the partner halfedge XT gives it:
    //! in no loop, the other way round.
    void AddLaminarPartners()
    {
        for (size_t i = 0; i < myEdgeNodes.size(); ++i) {
            const opencascade::handle<EDGE>&    anEdge = myEdgeNodes[i];
            const opencascade::handle<HALFEDGE> aHalf  = opencascade::handle<HALFEDGE>::DownCast (anEdge->halfedge.Entity());
            // Edges without a halfedge and edges whose two uses were paired in Loop are passed
            // over. This also makes a repeated call harmless for edges that already have their
            // partner.
            if (aHalf.IsNull() || !aHalf->other.IsEmpty()) {
                continue;
            }
            // The map counts from 1 and the node list from 0, so node i belongs to map entry i +
            // 1.
            const TopoDS_Edge&            aKernel  = TopoDS::Edge (myEdges (static_cast<int> (i) + 1));
            const bool                    isForward = aHalf->sense == '+';
            opencascade::handle<HALFEDGE> aPartner  = New<HALFEDGE>();
            aPartner->sense                         = isForward ? '-' : '+';
            Link (aPartner->edge, anEdge);
            // A halfedge's vertex is the one it ends at. The partner of a forward use runs back
            // and so ends at the edge's first vertex. The vertices are taken without regard to the
            // orientation the edge has in the map.
            Link (aPartner->vertex, Vertex (isForward ? TopExp::FirstVertex (aKernel) : TopExp::LastVertex (aKernel)));
            // Without a loop the partner forms a ring of one, so that forward and backward lead
            // back to itself. Its loop reference is left empty, which marks the open side.
            Link (aPartner->forward, aPartner);
            Link (aPartner->backward, aPartner);
            Link (aPartner->other, aHalf);
            Link (aHalf->other, aPartner);
            // The edge refers to its '+' halfedge, a rule Loop keeps as well. If the face used the
            // edge reversed, the new partner is the '+' one and takes over.
            if (!isForward) {
                Link (anEdge->halfedge, aPartner);
            }
        }
    }

    opencascade::handle<SHELL> Shell (const TopoDS_Shape& theShell)
    {
        opencascade::handle<SHELL> aShell = New<SHELL>();
        opencascade::handle<FACE>  aLast;
        // Chains the faces both ways in the explorer's order. The shell's own body, region and
        // next are left to Body.
        for (TopExp_Explorer anExp (theShell, TopAbs_FACE); anExp.More(); anExp.Next()) {
            opencascade::handle<FACE> aFace = Face (TopoDS::Face (anExp.Current()));
            Link (aFace->shell, aShell);
            if (aLast.IsNull()) {
                Link (aShell->face, aFace);
            } else {
                Link (aLast->next, aFace);
                Link (aFace->previous, aLast);
            }
            aLast = aFace;
        }
        return aShell;
    }

    opencascade::handle<FACE> Face (const TopoDS_Face& theFace)
    {
        opencascade::handle<FACE> aFace = New<FACE>();
        TopLoc_Location           aLocation;
        opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace, aLocation);
        // The surface comes in the face's local position, while the curves and points taken from
        // edges and vertices already include their location. Without this step a moved face would
        // lie away from its own boundary.
        if (!aLocation.IsIdentity()) {
            aSurface = opencascade::handle<Geom_Surface>::DownCast (aSurface->Transformed (aLocation.Transformation()));
        }
        double                               aUScale = 1., aVScale = 1.;
        opencascade::handle<ParaBase_Entity> aGiven  = FaceSurface ? FaceSurface (theFace) : opencascade::handle<ParaBase_Entity>();
        if (!aGiven.IsNull()) {
            // The parameters of a given surface are unknown, so zero scales keep pcurves off this
            // face.
            aUScale = aVScale = 0.0;
            Link (aFace->surface, aGiven);
        } else {
            Link (aFace->surface, Surface (aSurface, aUScale, aVScale));
        }
        aFace->sense = theFace.Orientation() == TopAbs_REVERSED ? '-' : '+';
        aFace->type  = 'I';

        // The uses of each edge in this face: twice in opposite ways is a
        // seam, which XT does not have.
        TopTools_IndexedMapOfShape aFaceEdges;
        // The map ignores orientation, so the two uses of a seam fall on one index. For the side
        // of a cylinder the counts are 2 for the seam and 1 for each circle. Position n - 1
        // belongs to map index n.
        std::vector<int>           aUses;
        for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const int anIndex = aFaceEdges.Add (anExp.Current());
            aUses.resize (static_cast<size_t> (aFaceEdges.Extent()), 0);
            ++aUses[static_cast<size_t> (anIndex) - 1];
        }
        opencascade::handle<LOOP> aLastLoop;
        for (TopExp_Explorer aWires (theFace, TopAbs_WIRE); aWires.More(); aWires.Next()) {
            std::vector<TopoDS_Edge> anEdges;
            // This explorer follows the connection of the edges, which the splitting into rings
            // below depends on. A plain explorer gives them in stored order.
            for (BRepTools_WireExplorer anExp (TopoDS::Wire (aWires.Current()), theFace); anExp.More(); anExp.Next()) {
                const TopoDS_Edge& anEdge = anExp.Current();
                // Skipped edges get no EDGE node at all, as Edge is first called from Loop. A full
                // sphere has only its seam and two degenerated edges, so nothing is left and the
                // face gets no loop.
                if (BRep_Tool::Degenerated (anEdge) || aUses[static_cast<size_t> (aFaceEdges.FindIndex (anEdge)) - 1] > 1) {
                    continue;
                }
                anEdges.push_back (anEdge);
            }
            // What is left may close in several rings (the two circles of a
            // cylinder's side).
            std::vector<std::vector<TopoDS_Edge>> aRings;
            // An edge opens a new ring when there is none or the last one has closed. For a
            // cylinder's side the circles c1 and c2 remain: c1 closes on itself, so c2 starts a
            // second ring. A ring is filled as soon as it is opened, so none is empty, which Loop
            // relies on.
            for (const TopoDS_Edge& anEdge : anEdges) {
                if (aRings.empty() || IsClosed (aRings.back())) {
                    aRings.emplace_back();
                }
                aRings.back().push_back (anEdge);
            }
            for (const std::vector<TopoDS_Edge>& aRing : aRings) {
                opencascade::handle<LOOP> aLoop = Loop (aRing, theFace, aFace, aFace->surface.Entity(), aUScale, aVScale);
                Link (aLoop->face, aFace);
                if (aLastLoop.IsNull()) {
                    Link (aFace->loop, aLoop);
                } else {
                    Link (aLastLoop->next, aLoop);
                }
                aLastLoop = aLoop;
            }
        }
        return aFace;
    }

    opencascade::handle<EDGE> Edge (const TopoDS_Edge& theEdge)
    {
        // The lookup ignores orientation, so the forward and the reversed use of an edge find the
        // same node. The index is 0 when the edge is new.
        const int anIndex = myEdges.FindIndex (theEdge);
        if (anIndex > 0) {
            return myEdgeNodes[anIndex - 1];
        }
        opencascade::handle<EDGE> anEdge = New<EDGE>();
        // Map and list must grow together, because entry n of the map is found at n - 1 in the
        // list.
        myEdges.Add (theEdge);
        myEdgeNodes.push_back (anEdge);
        double                                aFirst = 0., aLast = 0.;
        // An edge without a 3D curve gives null here, and its curve reference then stays empty
        // unless a test has given one.
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
        const opencascade::handle<ParaBase_Entity> aGiven = EdgeCurve ? EdgeCurve (theEdge) : opencascade::handle<ParaBase_Entity>();
        if (!aGiven.IsNull()) {
            Link (anEdge->curve, aGiven);
        } else if (!aCurve.IsNull()) {
            opencascade::handle<ParaBase_Entity> aNode = Curve (aCurve, aFirst, aLast);
            if (myOptions.Trimmed) {
                opencascade::handle<TRIMMED_CURVE> aTrimmed = New<TRIMMED_CURVE>();
                aTrimmed->sense                             = '+';
                Link (aTrimmed->basis_curve, aNode);
                aTrimmed->point_1 = Vec (aCurve->Value (aFirst).XYZ(), myScale);
                aTrimmed->point_2 = Vec (aCurve->Value (aLast).XYZ(), myScale);
                const bool isLine = aNode->IsKind (STANDARD_TYPE (LINE));
                // A line's parameter is a length and changes with the scale: 25 becomes 0.025.
                // Angles and spline knots are written unchanged, so their limits are too. The test
                // must come before aNode is replaced by the wrapper.
                aTrimmed->parm_1  = isLine ? aFirst * myScale : aFirst;
                aTrimmed->parm_2  = isLine ? aLast * myScale : aLast;
                aNode             = aTrimmed;
            }
            Link (anEdge->curve, aNode);
        }
        return anEdge;
    }

    opencascade::handle<VERTEX> Vertex (const TopoDS_Vertex& theVertex)
    {
        // The same pairing of map and list as for edges. The vertex's halfedge stays open here and
        // is filled by Loop.
        const int anIndex = myVertices.FindIndex (theVertex);
        if (anIndex > 0) {
            return myVertexNodes[anIndex - 1];
        }
        opencascade::handle<VERTEX> aVertex = New<VERTEX>();
        myVertices.Add (theVertex);
        myVertexNodes.push_back (aVertex);
        Link (aVertex->point, Point (BRep_Tool::Pnt (theVertex)));
        return aVertex;
    }

private:
    static bool IsClosed (const std::vector<TopoDS_Edge>& theRing)
    {
        if (theRing.empty()) {
            return false;
        }
        // With orientation taken into account, the ends are those met when walking the ring. One
        // full circle starts and ends at the same vertex and is closed by itself.
        const TopoDS_Vertex aStart = TopExp::FirstVertex (theRing.front(), true);
        const TopoDS_Vertex anEnd  = TopExp::LastVertex (theRing.back(), true);
        return aStart.IsSame (anEnd);
    }

    //! XT frames are right-handed: a left-handed kernel frame is written with
    //! the main direction X × Y (the same parameters) and the sense '-'.
    static gp_XYZ Main (const gp_Ax3& theFrame)
    {
        // With X = (1, 0, 0), Y = (0, 1, 0) and direction (0, 0, -1) the axis written is (0, 0,
        // 1).
        return theFrame.Direct() ? theFrame.Direction().XYZ() : theFrame.XDirection().XYZ() ^ theFrame.YDirection().XYZ();
    }

    // The namespace is spelled out because Surface alone names the method inside this class.
    opencascade::handle<ParaBase_Entity> Sensed (const opencascade::handle<velto::internal::Surface>& theNode, const gp_Ax3& theFrame)
    {
        theNode->sense = theFrame.Direct() ? '+' : '-';
        // The count is kept in the object, so a second handle made from the raw pointer shares
        // ownership with the first.
        return opencascade::handle<ParaBase_Entity> (theNode.get());
    }

    // theRing must hold at least one edge, since the ring is closed through its first and last
    // halfedge at the end.
    opencascade::handle<LOOP> Loop (const std::vector<TopoDS_Edge>& theRing, const TopoDS_Face& theFace, const opencascade::handle<FACE>&,
                                    const opencascade::handle<ParaBase_Entity>& theSurface, double theUScale, double theVScale)
    {
        opencascade::handle<LOOP>     aLoop = New<LOOP>();
        opencascade::handle<HALFEDGE> aFirst, aLast;
        for (const TopoDS_Edge& anEdge : theRing) {
            opencascade::handle<HALFEDGE> aHalf = New<HALFEDGE>();
            const bool                    isForward = anEdge.Orientation() == TopAbs_FORWARD;
            aHalf->sense                            = isForward ? '+' : '-';
            Link (aHalf->loop, aLoop);
            opencascade::handle<EDGE> anEdgeNode = Edge (anEdge);
            Link (aHalf->edge, anEdgeNode);
            // The vertex where the halfedge ends in walking direction: for a reversed edge this is
            // the start of its curve.
            Link (aHalf->vertex, Vertex (TopExp::LastVertex (anEdge, true)));
            // Whichever use comes first, the edge ends up referring to the '+' halfedge. After a
            // reversed first use, the forward one takes its place and the two are linked as
            // partners. After a forward first use, the reversed one goes to the other branch and
            // is just linked.
            if (anEdgeNode->halfedge.IsEmpty() || isForward) {
                // Read before the next line overwrites the reference, or the earlier halfedge
                // would be lost.
                const opencascade::handle<HALFEDGE> anOther = opencascade::handle<HALFEDGE>::DownCast (anEdgeNode->halfedge.Entity());
                Link (anEdgeNode->halfedge, aHalf);
                if (!anOther.IsNull()) {
                    Link (anOther->other, aHalf);
                    Link (aHalf->other, anOther);
                }
            } else {
                const opencascade::handle<HALFEDGE> anOther = opencascade::handle<HALFEDGE>::DownCast (anEdgeNode->halfedge.Entity());
                Link (anOther->other, aHalf);
                Link (aHalf->other, anOther);
            }
            if (!anEdgeNode->halfedge.IsEmpty()) {
                const opencascade::handle<VERTEX> aVertex = opencascade::handle<VERTEX>::DownCast (aHalf->vertex.Entity());
                // The first halfedge found to end at the vertex stays its halfedge; later ones do
                // not replace it.
                if (aVertex->halfedge.IsEmpty()) {
                    Link (aVertex->halfedge, aHalf);
                }
            }
            if (myOptions.PCurves && theUScale != 0.0 && theVScale != 0.0) {
                PCurve (anEdge, theFace, theSurface, theUScale, theVScale, *aHalf);
            }
            if (aLast.IsNull()) {
                aFirst = aHalf;
            } else {
                Link (aLast->forward, aHalf);
                Link (aHalf->backward, aLast);
            }
            aLast = aHalf;
        }
        // Closes the ring. With a single edge the first and the last are the same, and the
        // halfedge follows itself.
        Link (aLast->forward, aFirst);
        Link (aFirst->backward, aLast);
        Link (aLoop->halfedge, aFirst);
        return aLoop;
    }

    void PCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const opencascade::handle<ParaBase_Entity>& theSurface,
                 double theUScale, double theVScale, HALFEDGE& theHalf)
    {
        double                                  aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
        // Without a kernel pcurve the halfedge keeps an empty curve reference, and the 3D curve of
        // the edge has to do.
        if (aCurve.IsNull()) {
            return;
        }
        // The trimmed curve is built on a copy of its basis, so that moving the poles and
        // reversing below do not reach the kernel's pcurve.
        opencascade::handle<Geom2d_BSplineCurve> aSpline =
            Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (aCurve, aFirst, aLast));
        // Without a seam the pcurves of a face on a closed surface must lie
        // in one period with the face: a kernel pcurve may stand a period off.
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        BRepTools::UVBounds (theFace, aU1, aU2, aV1, aV2);
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
        // The middle decides the period, since an end may lie on the border of the face where two
        // periods meet.
        const gp_Pnt2d aMiddle = aSpline->Value (0.5 * (aSpline->FirstParameter() + aSpline->LastParameter()));
        double aShiftU = 0., aShiftV = 0.;
        // Whole periods are added or taken off until the middle lies within the face. For a face
        // from 0 to 6.283 and a middle at -1.5, the shift is 6.283 and the middle moves to 4.783.
        // The margin of 1e-9 keeps a middle that sits on a bound from jumping.
        if (aSurface->IsUPeriodic()) {
            const double aPeriod = aSurface->UPeriod();
            while (aMiddle.X() + aShiftU < aU1 - 1e-9) aShiftU += aPeriod;
            while (aMiddle.X() + aShiftU > aU2 + 1e-9) aShiftU -= aPeriod;
        }
        if (aSurface->IsVPeriodic()) {
            const double aPeriod = aSurface->VPeriod();
            while (aMiddle.Y() + aShiftV < aV1 - 1e-9) aShiftV += aPeriod;
            while (aMiddle.Y() + aShiftV > aV2 + 1e-9) aShiftV -= aPeriod;
        }
        for (int i = 1; i <= aSpline->NbPoles(); ++i) {
            const gp_Pnt2d aPole = aSpline->Pole (i);
            // The shift is in kernel parameters and so comes before the division. On a cylinder
            // with v scale 1000 a v of 10 becomes 0.01, and with -1000 it becomes -0.01. Weights
            // are not touched.
            aSpline->SetPole (i, gp_Pnt2d ((aPole.X() + aShiftU) / theUScale, (aPole.Y() + aShiftV) / theVScale));
        }
        // The file's pcurve runs with the halfedge.
        if (theEdge.Orientation() == TopAbs_REVERSED) {
            aSpline->Reverse();
        }
        opencascade::handle<SP_CURVE> aNode = New<SP_CURVE>();
        // Stays '+' for reversed edges too, as the direction has been put into the poles.
        aNode->sense                        = '+';
        Link (aNode->surface, theSurface);
        Link (aNode->b_curve, BCurve2d (aSpline));
        Link (theHalf.curve, aNode);
    }

    // Mutable so that Model and File can be const and still create the model on first use.
    mutable std::shared_ptr<ParaBase_Model>        myModel;
    double                                         myScale;
    // Has the default values until Body is called, which is what a direct call of Face or Edge
    // works with.
    Options                                        myOptions;
    // Position i becomes tag i + 1. These handles also keep alive the nodes that nothing else
    // refers to yet.
    std::vector<opencascade::handle<ParaBase_Entity>> myNodes;
    TopTools_IndexedMapOfShape                     myEdges;
    std::vector<opencascade::handle<EDGE>>         myEdgeNodes;
    TopTools_IndexedMapOfShape                     myVertices;
    std::vector<opencascade::handle<VERTEX>>       myVertexNodes;
};

} // namespace ParaTestBuilder

#endif
