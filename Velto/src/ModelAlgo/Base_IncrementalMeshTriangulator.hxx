#ifndef _Base_IncrementalMeshTriangulator_HeaderFile
#define _Base_IncrementalMeshTriangulator_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>

#include <TopoDS_Shape.hxx>

class Bnd_Box;

namespace velto {

class Base_ProgressScope;

namespace internal {

//! The one place where the core triangulates a kernel shape: turns a
//! relative chordal deflection into a distance and hands the shape to the
//! chosen triangulator, which stores its result in the shape itself.
class VELTO_EXPORT Base_IncrementalMeshTriangulator
{
public:
    enum VersionType
    {
        V1 = 1,
        V2 = 2,
        V3 = 3
    };

    typedef void (*TriangulatorFunction) (const TopoDS_Shape& theShape,
                                          const Base_ProgressStatus& theStatus,
                                          double theDeflection,
                                          double theAngle,
                                          double theMinSize);

    //! Version 1 and 2 choose the kernel's incremental meshers; every other
    //! value the kit's own face mesher.
    Base_IncrementalMeshTriangulator (const TopoDS_Shape& theShape,
                                      double theChordalDeflection,
                                      bool theIsRelative,
                                      double theAngularDeflection,
                                      double theMinSize,
                                      bool theClean,
                                      VersionType theVersion);

    //! The settings of default mesher parameters (fine, relative 0.004).
    explicit Base_IncrementalMeshTriangulator (const TopoDS_Shape& theShape);

    //! Does nothing for a null shape or a shape without edges and vertices.
    void Perform();

    //! Nothing when the scope's status was cancelled.
    void Perform (Base_ProgressScope& theScope);

    //! The meshing and logging step of Perform, after its checks; returns
    //! the number of faces left without a mesh (0 when cancelled).
    size_t DoPerform (const TopoDS_Shape& theShape) const;

    //! The faces that the last Perform left without a mesh (with every
    //! mesher it tried): what a view of the result misses.
    size_t UnmeshedFaceCount() const { return myUnmeshedFaces; }

    //! Whether the count of faces left without a mesh is logged (a WARNING,
    //! by default): off for a caller that names each of them itself.
    void SetLogsUnmeshedFaces (bool theIsLogged) { myLogsUnmeshed = theIsLogged; }

    //! The absolute deflection for a relative one: theValue times the largest
    //! side of the shape's geometric bounding box (theValue itself when the
    //! box is void).
    static double Deflection (const TopoDS_Shape& theShape, double theValue);

    //! The diagonal of the shape's bounding box (computed into theBox,
    //! triangulations included); -1 when the box is void.
    static double BBDiag (const TopoDS_Shape& theShape, Bnd_Box& theBox);
    static double BBDiag (const TopoDS_Shape& theShape);

    //! pi / 9 (20 degrees).
    static double DefaultAngularDeflection() { return 0.3490658503988659; }

public:
    //! Callers that want progress and cancellation assign their own status.
    Base_ProgressStatus myProgressStatus;

private:
    TopoDS_Shape         myShape;
    double               myChordalDeflection;
    bool                 myIsRelative;
    double               myAngularDeflection;
    double               myMinSize;
    TriangulatorFunction myTriangulator;
    bool                 myClean;
    size_t               myUnmeshedFaces = 0;
    bool                 myLogsUnmeshed  = true;
};

} // namespace internal
} // namespace velto

#endif
