#ifndef _Base_BRepTextCheck_HeaderFile
#define _Base_BRepTextCheck_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class BRepTools_ShapeSet;
class TopoDS_Shape;

namespace velto {
namespace internal {

//! Walks a text in the kernel's B-rep text format (a shape set as
//! BRepTools_ShapeSet writes it, versions 1 to 3) the way the kernel's reader
//! would, without building anything, and tells whether the reader may be
//! given it. The kernel's reader trusts the text: it allocates whatever a
//! count says before reading the values, reads words into fixed buffers,
//! follows indices unchecked and recurses as deep as the text nests. This
//! check accepts a text only when every count is met by values that are
//! really there, every word fits, every index names something read before,
//! and nesting, location chains and shape sharing stay within bounds.
class VELTO_EXPORT Base_BRepTextCheck
{
public:
    //! What the text declares for one topological shape, in the order of the
    //! shape table, so that a caller may verify what the kernel built of it
    //! (the kernel leaves out geometry it could not construct, silently).
    struct ShapeRecord
    {
        int  myType        = 0;     //!< TopAbs_ShapeEnum value
        bool mySurface     = false; //!< a face that names a surface
        bool myCurve3d     = false; //!< an edge that names a 3D curve
        bool myCurveOnSurf = false; //!< an edge that names a curve on a surface
    };

    struct Result
    {
        std::string              myError;   //!< why the text was refused; empty when accepted
        int                      myVersion = 0; //!< 1, 2 or 3
        std::vector<ShapeRecord> myShapes;
    };

    //! Checks a whole text held in memory. With theWithShape the shape set
    //! must be followed by the reference of one shape of it, as in a file
    //! written by BRepTools::Write; the table must then hold a shape.
    static bool Check (const char* theData, size_t theSize, bool theWithShape, Result& theResult);

    //! Checks a curve table alone, as the kernel's curve sets write it
    //! ("Curves" or, for theDimension 2, "Curve2ds", a count and the
    //! records); theNbCurves gets the count of an accepted table.
    static bool CheckCurves (const char* theData, size_t theSize, int theDimension, int& theNbCurves, std::string& theError);

    //! Whether the kernel built, from a checked text, every shape of the
    //! table and every surface and curve the text names for them: geometry it
    //! cannot construct it leaves out without a word. theError tells what is
    //! missing.
    static bool IsComplete (const BRepTools_ShapeSet& theSet, const Result& theText, std::string& theError);

    //! The same for any reader's shape table of theNbShapes entries, given
    //! by theShape (1-based); theFormat starts the message.
    static bool IsComplete (const std::vector<ShapeRecord>&                theRecords,
                            int                                            theNbShapes,
                            const std::function<const TopoDS_Shape& (int)>& theShape,
                            const char*                                    theFormat,
                            std::string&                                   theError);

    // Bounds that no text written by the kernel comes near.

    //! Longest word the reader's buffers take (one byte is its terminator).
    static constexpr size_t THE_MAX_WORD = 254;
    //! Deepest nesting of trimmed, offset, extruded and revolved geometry.
    static constexpr int THE_MAX_GEOMETRY_DEPTH = 64;
    //! Most elementary items of one location.
    static constexpr int THE_MAX_LOCATION_ITEMS = 4096;
    //! Deepest nesting of shapes in shapes.
    static constexpr int THE_MAX_SHAPE_DEPTH = 1000;
    //! Most shapes that a walk over all occurrences of one shape visits.
    static constexpr double THE_MAX_OCCURRENCES = 1.e9;
};

} // namespace internal
} // namespace velto

#endif
