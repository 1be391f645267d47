#ifndef _ModelG_ExpansionBound_HeaderFile
#define _ModelG_ExpansionBound_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_RepresentationSelector;
class Base_ProgressStatus;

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
//! The budget is one of memory too: BudgetBytes for each of its triangles.
//! A writer that streams what it writes holds no more than that for a
//! triangle; one that builds its file, or the objects of its format, before
//! it writes holds more (Collada's document, a SAT body per placement), and
//! it is held to as many triangles as that memory pays for at its cost, so
//! that it refuses before it starts instead of running out of memory.
class VELTO_EXPORT ModelG_ExpansionBound
{
public:
    //! The most nodes a flattened model may have.
    static const size_t MaxNodes = 1048576;

    static constexpr uint64_t Ratio = 4;
    static constexpr uint64_t Floor = uint64_t (1) << 24;

    //! Bytes of memory per triangle of the budget: about what a mesh of the
    //! model's own holds for a triangle (three indices, its share of the
    //! points and normals); 1 GiB at the floor.
    static constexpr uint64_t BudgetBytes = 64;

    //! What a writer holds and what it writes, for the bound.
    struct Cost
    {
        Cost (uint64_t theHeldBytes = 0, bool theIsBRepFirst = false)
            : HeldBytes (theHeldBytes), IsBRepFirst (theIsBRepFirst)
        {}

        //! Bytes of memory the writer holds for each triangle (or face) it
        //! writes; up to BudgetBytes (0) for one that streams.
        uint64_t HeldBytes;
        //! Whether the writer writes the B-rep of a part that has one (its
        //! faces are counted, and no mesh is made for the count), the mesh
        //! otherwise.
        bool IsBRepFirst;
    };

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

    //! The triangles a writer that holds theHeldBytes of memory for each
    //! triangle it writes may write: the budget, or fewer, as many as the
    //! budget's memory pays for at that cost.
    static uint64_t TriangleBudget (uint64_t theHeldBytes);

    //! The nodes of the flattened model, each shared element counted once
    //! (at most MaxNodes + 1: counting stops past the bound). The shapes of
    //! a part are those of the polygonal representation theSelector picks
    //! (the first polygonal one for a null selector).
    //! With theConcurrent the parts' selected representations are made
    //! first, one task per part: counted, they would be made (meshed) one
    //! part after another.
    static size_t Count (const ModelData_Model& theModel, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                         bool theConcurrent = false);

    //! The same with the triangles the flattened model holds in theTriangles;
    //! with theIsBRepFirst, the faces of the parts that have a B-rep.
    //! With theStatus, the meshes are made first under a status that follows
    //! it, and once it is cancelled the count stops there and gives 0: a mesh
    //! made as the walk asks for it would not stop.
    static size_t Count (const ModelData_Model& theModel, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                         uint64_t& theTriangles, bool theConcurrent = false, bool theIsBRepFirst = false,
                         const Base_ProgressStatus* theStatus = nullptr);

    //! True when the flattened model stays within both bounds, as theCost
    //! counts it and pays for it; otherwise logs the refusal of the writer of
    //! theFormat and returns false. With theStatus (the writer's), false
    //! without a message once it is cancelled while the meshes are made.
    static bool Check (const ModelData_Model& theModel, const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                       const char* theFormat, bool theConcurrent = false, const Cost& theCost = Cost(),
                       const Base_ProgressStatus* theStatus = nullptr);

    //! Logs "<format> writer: the model expands to more than 1048576 nodes
    //! (<format> writes a shared part once per path); nothing is written".
    static void Refuse (const char* theFormat);
};

} // namespace internal
} // namespace velto

#endif
