#ifndef _ModelG_ExpansionBound_HeaderFile
#define _ModelG_ExpansionBound_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_RepresentationSelector;

namespace internal {

//! The bound of writers that repeat a shared element once per path (mesh
//! formats without instances, and the flattening parts of others): a model
//! of a few kilobytes whose parts are shared level by level would otherwise
//! expand to gigabytes. Nodes are counted as such a writer makes them: one
//! per assembly, instance and part on every path, and one per shape of a
//! part of several shapes. What is written is counted too: the triangles of
//! each part's meshes (the faces of a part that has only a B-rep), once per
//! placement. They are held to a budget of Ratio triangles per byte of the
//! files the model was read from, at least Floor; the integer setting
//! SettingId ("VELTO_FLATTENING_LIMIT_MTRIANGLES", in millions of
//! triangles) replaces it for the rare honest model that expands further.
class VELTO_EXPORT ModelG_ExpansionBound
{
public:
    //! The most nodes a flattened model may have.
    static const size_t MaxNodes = 1048576;

    static constexpr uint64_t Ratio = 4;
    static constexpr uint64_t Floor = uint64_t (1) << 24;

    //! The identifier of the setting in Base_Settings.
    static constexpr int SettingId = 5091;

    //! The size of the files a model was read from, for the checks made on
    //! the calling thread while it lives (an export of the applications).
    class VELTO_EXPORT InputSize
    {
    public:
        explicit InputSize (uint64_t theBytes);
        ~InputSize();

        InputSize (const InputSize&)            = delete;
        InputSize& operator= (const InputSize&) = delete;

        //! The size in force on the calling thread (0 when none is).
        static uint64_t Current();

    private:
        uint64_t myPrevious;
    };

    //! The triangles a flattened model may have: the setting's, or the
    //! budget of the calling thread's input size.
    static uint64_t TriangleBudget();

    //! The nodes of the flattened model, each shared element counted once
    //! (at most MaxNodes + 1: counting stops past the bound). The shapes of
    //! a part are those of the polygonal representation theSelector picks
    //! (the first polygonal one for a null selector).
    //! With theConcurrent the parts' selected representations are made
    //! first, one task per part: counted, they would be made (meshed) one
    //! part after another.
    static size_t Count (const ModelData_Model& theModel, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                         bool theConcurrent = false);

    //! The same with the triangles the flattened model holds in theTriangles.
    static size_t Count (const ModelData_Model& theModel, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                         uint64_t& theTriangles, bool theConcurrent = false);

    //! True when the flattened model stays within both bounds; otherwise
    //! logs the refusal of the writer of theFormat and returns false.
    static bool Check (const ModelData_Model& theModel, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                       const char* theFormat, bool theConcurrent = false);

    //! Logs "<format> writer: the model expands to more than 1048576 nodes
    //! (<format> writes a shared part once per path); nothing is written".
    static void Refuse (const char* theFormat);
};

} // namespace internal
} // namespace velto

#endif
