/*
 * Walks a model depth first: its file, then its references, each of which may lead into a further
 * model.
 */
#include <SLDSchema_Model.hxx>

#include <SLDBase_EntityVisitor.hxx>
#include <SLDSchema_Reference.hxx>

namespace velto {
namespace internal {

SLDSchema_Model::SLDSchema_Model()
    : configurationId (0)
{}

SLDSchema_Model::~SLDSchema_Model() {}

void SLDSchema_Model::Accept (SLDBase_EntityVisitor& theVisitor)
{
    if (theVisitor.VisitEnter (*this)) {
        if (file) {
            file->Accept (theVisitor);
        }
        for (const boost::intrusive_ptr<SLDSchema_Reference>& aReference : references) {
            if (aReference) {
                aReference->Accept (theVisitor);
            }
        }
    }
    // Reached even when VisitEnter returned false, so enter and leave calls stay paired.
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
