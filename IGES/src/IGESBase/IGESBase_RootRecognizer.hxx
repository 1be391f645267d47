#ifndef _IGESBase_RootRecognizer_HeaderFile
#define _IGESBase_RootRecognizer_HeaderFile

#include <IGESBase_SortedData.hxx>

#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class IGESBase_Model;
class IGESSchema_SingularSubfigureInstance;

//! Finds the entities that no other entity uses: the roots of the model,
//! by category. In group mode 0 groups are never roots and what only groups
//! use is; in group mode 1 groups are roots like other structures. What a
//! plane bounds is not used by the plane.
//!
//! Each entity is walked once (not once per path), so shared subfigures and
//! deep chains cost no more than the model's size.
class VELTO_EXPORT IGESBase_RootRecognizer
{
public:
    explicit IGESBase_RootRecognizer (int theGroupMode) : myGroupMode (theGroupMode) {}

    //! Marks what every entity of the model uses.
    void Visit (const IGESBase_Model& theModel);

    //! The roots in model order; a bare instance (at the origin, scale 1, no
    //! matrix, colour, name or label) stands for its definition. When given,
    //! theBareInstances receives, in model order, each instance whose
    //! definition took its place: it is still what the file places.
    IGESBase_SortedData Roots (const IGESBase_Model&                                   theModel,
                               std::vector<const IGESSchema_SingularSubfigureInstance*>* theBareInstances = nullptr) const;

    //! Whether the entity counts as a root candidate at all.
    bool IsCandidate (const IGESSchema_BaseEntity& theEntity) const;

private:
    int                                             myGroupMode;
    std::unordered_set<const IGESSchema_BaseEntity*> myUsed;
};

} // namespace internal
} // namespace velto

#endif
