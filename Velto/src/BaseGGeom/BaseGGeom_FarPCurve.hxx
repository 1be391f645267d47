#ifndef _BaseGGeom_FarPCurve_HeaderFile
#define _BaseGGeom_FarPCurve_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>

#include <string>

namespace velto {
namespace internal {

//! The one rule the readers keep on a parameter-space curve that reaches
//! far outside its surface: such a curve is damage, refused at reading with
//! an ERROR naming the record that holds it. Left in, the kernel extends a
//! bounded surface past its range by its end spans, as a polynomial, and
//! the edges on it come out many orders of magnitude larger than the model;
//! the mesher's healing of such an edge runs for minutes and gigabytes.
class VELTO_EXPORT BaseGGeom_FarPCurve
{
public:
    //! How far, in widths of its surface's parameter range, a curve may
    //! reach outside that range where the range is bounded and not
    //! periodic. Curves that modellers write stray outside by their
    //! tolerances. Along a periodic direction the surface repeats itself: a
    //! curve far out there makes no such edge, and healing brings it back,
    //! unless it reaches beyond any model's size (Base_ModelSize), where a
    //! double no longer tells one turn from the next.
    static constexpr double MaxRanges() { return 10.; }

    //! The message that tells theCurve (in theSurface's parameters) refused,
    //! "<theWho>: its curve <theCurveName> reaches u = ..., far outside the
    //! range [..] of its surface: ..."; empty when it keeps to the rule.
    static std::string Tell (const std::string&                       theWho,
                             const opencascade::handle<Geom2d_Curve>& theCurve,
                             const Geom_Surface&                      theSurface,
                             const std::string&                       theCurveName = std::string());
};

} // namespace internal
} // namespace velto

#endif
