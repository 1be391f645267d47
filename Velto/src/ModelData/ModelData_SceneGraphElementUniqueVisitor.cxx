/*
 * Records the elements met in a concurrent set and lets the result of the insertion itself decide
 * whether one is new, so no other thread can slip in between a lookup and an insertion. Copies
 * point to the same set through myImpl.
 */
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>

#include <oneapi/tbb/concurrent_unordered_set.h>

#include <functional>

namespace velto {

namespace internal {

//! The visited set shared by copies of one unique visitor.
class ModelData_SceneGraphElementUniqueVisitorImpl
{
public:
    // Parts, assemblies and instances share this one set, keyed by their common base class.
    typedef tbb::concurrent_unordered_set<ModelData_BaseObject, ModelData_BaseObjectHash,
                                          std::equal_to<ModelData_BaseObject> > VisitedSet;
    VisitedSet myVisited;
};

} // namespace internal

ModelData_SceneGraphElementUniqueVisitor::ModelData_SceneGraphElementUniqueVisitor (
    ModelData_Model::ElementVisitor& theVisitor)
    : internal::ModelData_SceneGraphElementVisitorDecorator (theVisitor),
      myImpl (std::make_shared<internal::ModelData_SceneGraphElementUniqueVisitorImpl>())
{
}

ModelData_SceneGraphElementUniqueVisitor::ModelData_SceneGraphElementUniqueVisitor (
    const ModelData_SceneGraphElementUniqueVisitor& theOther)
    : internal::ModelData_SceneGraphElementVisitorDecorator (theOther),
      myImpl (theOther.myImpl)
{
}

ModelData_SceneGraphElementUniqueVisitor::~ModelData_SceneGraphElementUniqueVisitor() {}

bool ModelData_SceneGraphElementUniqueVisitor::Insert (const ModelData_SceneGraphElement& theElement)
{
    return myImpl->myVisited.insert (theElement).second;
}

void ModelData_SceneGraphElementUniqueVisitor::operator() (const ModelData_Part& thePart)
{
    if (Insert (thePart)) {
        myVisitor (thePart);
    }
}

bool ModelData_SceneGraphElementUniqueVisitor::VisitEnter (const ModelData_Assembly& theAssembly)
{
    // Recorded before the wrapped visitor answers: if it refuses the first meeting, later ones do
    // not descend either.
    const bool isNew = Insert (theAssembly);
    // The wrapped visitor stands left of the && so that it is asked at each meeting. If it answers
    // true both times an assembly is met, the results are true, then false.
    return myVisitor.VisitEnter (theAssembly) && isNew;
}

bool ModelData_SceneGraphElementUniqueVisitor::VisitEnter (const ModelData_Instance& theInstance)
{
    const bool isNew = Insert (theInstance);
    return myVisitor.VisitEnter (theInstance) && isNew;
}

} // namespace velto
