/*
 * Calls VisitEnter and then VisitLeave on the visitor unconditionally, with nothing visited in
 * between.
 */
#include <SLDSchema_File.hxx>

#include <SLDBase_EntityVisitor.hxx>

namespace velto {
namespace internal {

SLDSchema_File::~SLDSchema_File() {}

void SLDSchema_File::Accept (SLDBase_EntityVisitor& theVisitor)
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
