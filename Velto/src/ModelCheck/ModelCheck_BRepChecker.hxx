#ifndef _ModelCheck_BRepChecker_HeaderFile
#define _ModelCheck_BRepChecker_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelCheck_BaseProblem.hxx>
#include <ModelCheck_Continuity.hxx>

#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace velto {

class Base_String;

namespace internal {
class ModelCheck_BRepCheckerImpl;
class ModelCheck_BRepCheckerOptionsImpl;
}

//! Checks B-rep shapes for validity: applies the tools its options select
//! to every sub-shape, once on its own and once per occurrence with the
//! shapes above it, and keeps what they report by shape and by level.
//! Copies share one state. One checker must not be queried or changed
//! while it checks.
class VELTO_EXPORT ModelCheck_BRepChecker
{
public:
    //! Which tests a check runs and with which parameters. Copies share the
    //! values: a change through one copy is seen through every other.
    class VELTO_EXPORT Options
    {
    public:
        //! Presets of the accuracy-related values.
        enum ModeEnum
        {
            Coarse   = 0,
            Moderate = 1,
            Fine     = 2
        };

        //! All six tools, the Moderate preset, no size or tolerance limits.
        Options();

        //! Overwrites the continuities, control points and allowed overlap;
        //! an unknown mode changes nothing.
        Options& Mode (ModeEnum theMode);

        //! Tool mask: 1 continuity, 2 intersection, 4 overlap, 8 size,
        //! 16 tolerance, 32 topology.
        Options& Tools (int theTools);
        int      Tools() const;

        Options&              SurfaceContinuity (ModelCheck_Continuity theContinuity);
        ModelCheck_Continuity SurfaceContinuity() const;
        Options&              CurveContinuity (ModelCheck_Continuity theContinuity);
        ModelCheck_Continuity CurveContinuity() const;

        Options& OverlapControlPoints (size_t theNumber);
        size_t   OverlapControlPoints() const;
        Options& AllowedOverlap (double thePercent);
        double   AllowedOverlap() const;

        Options& WireBBoxDiagLength (double theLength);
        double   WireBBoxDiagLength() const;
        Options& EdgeBBoxDiagLength (double theLength);
        double   EdgeBBoxDiagLength() const;

        Options& ToleranceControlPoints (size_t theNumber);
        size_t   ToleranceControlPoints() const;
        Options& ToleranceThreshold (double theThreshold);
        double   ToleranceThreshold() const;
        Options& UseSameParam (bool theUse);
        bool     UseSameParam() const;

        //! Reads the section "VeltoBRepChecker" of an INI file (path in
        //! UTF-8), entries applied in file order. False when the file or the
        //! section is missing, the file cannot be read or parsed (nothing
        //! changes then), or an entry holds a value it cannot take (the
        //! entries before it stay applied). Problems are logged as warnings.
        bool LoadFromFile (const Base_String& thePath);

    private:
        friend class internal::ModelCheck_BRepCheckerOptionsImpl;
        std::shared_ptr<internal::ModelCheck_BRepCheckerOptionsImpl> myImpl;
    };

    typedef std::shared_ptr<ModelCheck_BaseProblem>                                ProblemPtr;
    typedef std::vector<ProblemPtr>                                                ProblemList;
    typedef std::multimap<ModelCheck_ProblemType, std::pair<TopoDS_Shape, ProblemPtr>> ProblemsByType;

    //! New default options.
    ModelCheck_BRepChecker();
    //! Shares theOptions.
    explicit ModelCheck_BRepChecker (const Options& theOptions);

    //! Not named after the type: a member function Options would hide the
    //! class ModelCheck_BRepChecker::Options from every caller.
    const Options& GetOptions() const;
    //! For change: the tools are rebuilt before the next check.
    Options& SetOptions();
    void     SetOptions (const Options& theOptions);

    //! False for a null shape (nothing changes) and for a cancelled check
    //! (what was found until then is kept). Errors of the tools or the
    //! kernel propagate.
    bool Check (const TopoDS_Shape& theShape);

    const TopoDS_Shape& Shape() const;

    bool                      HasProblems() const;
    std::vector<TopoDS_Shape> ProblematicShapes() const;

    //! Shapes are told apart by entity and location, not orientation.
    size_t NumberOfProblems (const TopoDS_Shape& theShape) const;
    //! Throws std::out_of_range for a shape without problems.
    const ProblemList& Problems (const TopoDS_Shape& theShape) const;

    //! Levels 1, 16, 32, 64 and 128; any other throws std::out_of_range.
    size_t                NumberOfProblems (ModelCheck_ErrorLevel theLevel) const;
    const ProblemsByType& Problems (ModelCheck_ErrorLevel theLevel) const;

    //! The shape's number in TopExp::MapShapes order from 1; 0 when unknown.
    size_t FindID (const TopoDS_Shape& theShape) const;
    //! A null shape for an id outside 1 ... the number of sub-shapes.
    const TopoDS_Shape& FindShape (size_t theId) const;

    Base_ProgressStatus&       ProgressStatus();
    const Base_ProgressStatus& ProgressStatus() const;

    const std::shared_ptr<internal::ModelCheck_BRepCheckerImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::ModelCheck_BRepCheckerImpl> myImpl;
};

} // namespace velto

#endif
