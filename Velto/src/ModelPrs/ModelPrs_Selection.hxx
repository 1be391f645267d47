#ifndef _ModelPrs_Selection_HeaderFile
#define _ModelPrs_Selection_HeaderFile

#include <Base_PublicObject.hxx>

namespace velto {

class ModelPrs_SelectionVisitor;

namespace internal {
class ModelPrs_SelectionImpl;
}

//! What was picked: scene nodes, each with the sub-shapes picked in it
//! (none when its presentation was picked as a whole). Never null; copies
//! share one selection.
class VELTO_EXPORT ModelPrs_Selection : public Base_PublicObject
{
public:
    ModelPrs_Selection();

    explicit ModelPrs_Selection (const internal::ModelPrs_SelectionImpl* theImpl);

    bool IsEmpty() const;

    //! Visits every node in an undefined order.
    void Accept (ModelPrs_SelectionVisitor& theVisitor) const;

    internal::ModelPrs_SelectionImpl* SelectionImpl() const;
};

} // namespace velto

#endif
