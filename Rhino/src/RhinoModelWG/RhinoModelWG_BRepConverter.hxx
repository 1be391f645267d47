#ifndef _RhinoModelWG_BRepConverter_HeaderFile
#define _RhinoModelWG_BRepConverter_HeaderFile

#include <RhinoBase_Geometry.hxx>

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

//! Turns a kernel body into the B-reps of a 3dm file: one per solid, per
//! shell outside solids and per face outside shells (a solid with inner
//! faces on its closed shells: one of the closed shells and one per sheet
//! of the rest, as a solid of the file holds no edge of three faces).
//! Surfaces and curves become NURBS bounded to their face or edge; trims
//! run head to tail, the outer loop counter-clockwise in the surface's
//! parameters whatever the face's orientation, which goes to the face's
//! reversed flag.
class VELTO_EXPORT RhinoModelWG_BRepConverter
{
public:
    //! thePlacement takes the body into the world (in millimetres);
    //! coordinates are divided by theUnitCoef. With theRenderMeshes each
    //! face carries the triangulation it has as its render mesh.
    RhinoModelWG_BRepConverter (const gp_Trsf& thePlacement, double theUnitCoef, bool theRenderMeshes);

    //! Appends the B-reps of theBody; faces that cannot be expressed are
    //! left out with a warning. A body the kernel cannot convert to NURBS
    //! as a whole is converted face by face: each face that cannot be is
    //! an ERROR naming it as "face N of " theName ("body 1 of an unnamed
    //! part"). False when nothing could be converted. With theSources,
    //! for each B-rep appended, a compound of the faces of theBody it
    //! holds: a writer finds there the shell whose look the B-rep takes.
    bool Convert (const TopoDS_Shape&             theBody,
                  const std::string&              theName,
                  std::vector<RhinoBase_BrepPtr>& theBreps,
                  std::vector<TopoDS_Shape>*      theSources = nullptr) const;

    //! Appends the edges of theBody that bound no face (the curves of wire
    //! bodies) as NURBS curves; those that have none (unbounded curves, or
    //! curves the kernel cannot convert) are counted in one ERROR on
    //! theName. Answers that count.
    int ConvertCurves (const TopoDS_Shape& theBody, const std::string& theName, std::vector<RhinoBase_CurvePtr>& theCurves) const;

    //! A face of the body whose area the writing changes: as it is in the
    //! body, how far its boundary moved, and the relative change of its
    //! area.
    struct FaceChange
    {
        TopoDS_Shape Face;
        double       Moved;
        double       AreaChange;
        //! The body's conversion to NURBS made the change (Moved: how far
        //! the face's edges lie off the curves it had on its surface); else
        //! the writing of its trims did (Moved: how far they moved).
        bool         IsConversion = false;
        //! The face's loops are open in the body, where it has no area, and
        //! written closed (Moved: their widest gap; Written: its area as
        //! written).
        bool         IsClosure = false;
        double       Written   = 0.;
        //! How many of its point trims are written as edges of no length.
        int          Opened = 0;
    };

private:
    //! Convert while the body's faces and edges are held for this converter.
    bool ConvertHeld (const TopoDS_Shape&             theBody,
                      const std::string&              theName,
                      std::vector<RhinoBase_BrepPtr>& theBreps,
                      std::vector<TopoDS_Shape>*      theSources) const;

    //! theShape converted as a whole and appended; false, with the
    //! reason, when the conversion failed and nothing was appended. A
    //! solid with open shells or inner faces on its closed shells goes as
    //! a B-rep of the closed shells and sheets of the rest; the edges they
    //! shared are added to theNbParted. theSources as for Convert. With
    //! theChanges, the faces of theShape written whose trims the writing
    //! moved are appended there.
    bool ConvertWhole (const TopoDS_Shape&             theShape,
                       std::vector<RhinoBase_BrepPtr>& theBreps,
                       size_t&                         theNbLeftOut,
                       bool&                           theIsAny,
                       std::string&                    theReason,
                       size_t&                         theNbParted,
                       std::vector<TopoDS_Shape>*      theSources = nullptr,
                       std::vector<FaceChange>*        theChanges = nullptr) const;

    gp_Trsf myTrsf;
    double  myScale;
    bool    myRenderMeshes;
};

} // namespace internal
} // namespace velto

#endif
