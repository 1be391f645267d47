#ifndef _ModelAlgo_DepthFlattener_HeaderFile
#define _ModelAlgo_DepthFlattener_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Model.hxx>

#include <string>

namespace velto {
namespace internal {

//! The assembly levels a writer of a format whose reader bounds its nesting
//! (XT, JT, IGES) writes: a model nested deeper is written with what lies
//! below the last level kept placed straight into its assembly at that
//! level, each part with its whole placement, so that the file written is
//! one its reader takes whole.
class VELTO_EXPORT ModelAlgo_DepthFlattener
{
public:
    //! The assembly levels below a root all three readers take (a chain of
    //! 1,024 assemblies over its part).
    static constexpr int MaxLevels() { return 1024; }

    //! The placements one flattened assembly holds at most; past them the
    //! rest is left out with an ERROR.
    static constexpr size_t MaxPlacements() { return 1048576; }

    //! theModel when it nests no deeper than theMaxLevels assemblies; else a
    //! model that shares its parts and the assemblies that fit, with the
    //! deeper ones flattened, told in a WARNING of theWriter ("XT writer").
    static ModelData_Model Flatten (const ModelData_Model& theModel, const std::string& theWriter, int theMaxLevels = MaxLevels());
};

} // namespace internal
} // namespace velto

#endif
