#ifndef _ModelCheck_BRepChecker_HeaderFile
#define _ModelCheck_BRepChecker_HeaderFile

#include <Base_Macro.hxx>
#include <ModelCheck_Continuity.hxx>

#include <cstddef>
#include <memory>

namespace velto {

class Base_String;

namespace internal {
class ModelCheck_BRepCheckerOptionsImpl;
}

//! Checks B-rep shapes for validity.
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
        std::shared_ptr<internal::ModelCheck_BRepCheckerOptionsImpl> myImpl;
    };
};

} // namespace velto

#endif
