#ifndef _ModelData_PartImpl_HeaderFile
#define _ModelData_PartImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Representation.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

#include <memory>
#include <vector>

namespace velto {

class Base_ProgressStatus;
class ModelData_RepresentationSelector;

namespace internal {

//! The implementation of a part: its representations in insertion order.
class VELTO_EXPORT ModelData_PartImpl : public ModelData_SceneGraphElementImpl
{
public:
    typedef std::vector<ModelData_Representation, Base_Allocator<ModelData_Representation> > RepresentationList;

public:
    ModelData_PartImpl();

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    bool HasProvider() const override;
    void Accept (ModelData_Model::ElementVisitor& theVisitor) override;
    ModelData_SceneGraphElement ShallowCopy() const override;

    const RepresentationList& Representations() const { return myRepresentations; }

    void AddRepresentation (const ModelData_Representation& theRep);

    ModelData_BRepRepresentation BRepRepresentation() const;

    //! The first polygonal representation whose level of detail the mask
    //! selects (see ModelData_RepresentationMask).
    ModelData_PolyRepresentation PolyRepresentation (int theMask) const;

    //! The first representation with exactly that name, else null.
    ModelData_Representation Representation (const Base_UTF16String& theName) const;

    //! The representation the selector picks: a mask of exactly the B-rep
    //! bit picks the B-rep, any other mask a polygonal representation, a
    //! name selector the representation of that name.
    ModelData_Representation Representation (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector) const;

    //! Removes the first occurrence of what Representation (selector) picks.
    void RemoveRepresentation (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);

    //! Visits the masked representations in order; with a status, each one's
    //! providers run under it first.
    void Accept (ModelData_Part::RepresentationVisitor& theVisitor,
                 int theMask,
                 const velto::Base_ProgressStatus* theStatus) const;

    //! Visits what the selector picks (see Representation (selector)).
    void Accept (ModelData_Part::RepresentationVisitor& theVisitor,
                 const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                 const velto::Base_ProgressStatus* theStatus) const;

protected:
    ModelData_PartImpl (const ModelData_PartImpl& theOther);

    size_t NumberOfChildren() const override { return myRepresentations.size(); }
    void TruncateChildren (size_t theCount) override;

private:
    //! Whether the polygonal representation at the index (among n) is
    //! selected by the mask's level-of-detail bits.
    static bool IsLODSelected (size_t theIndex, size_t theCount, int theMask);

private:
    RepresentationList myRepresentations;
};

} // namespace internal
} // namespace velto

#endif
