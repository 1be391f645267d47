/*
 * Keeps the node that the converter maps to each scene graph element, so that a repeated element
 * gets the same node again. The callbacks fetch the node through Find and pass it on to
 * myConverter. The enter callbacks also return the first-time flag, which decides whether the walk
 * goes below the element.
 */
#include <ParaModelXDEWG_SceneGraphVisitorWithConverter.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>

namespace velto {
namespace internal {

// myAllocator is declared before myNodes and so exists when the map takes its allocator from it.
// theConverter is held by reference and must outlive the visitor.
ParaModelXDEWG_SceneGraphVisitorWithConverter::ParaModelXDEWG_SceneGraphVisitorWithConverter (ParaModelXDEWG_SceneGraphConverter& theConverter)
    : myAllocator (new NCollection_IncAllocator (24600)),
      myNodes (16, ModelData_BaseObjectHash(), std::equal_to<ModelData_BaseObject>(), NCollection_StdAllocator<Entry> (myAllocator)),
      myConverter (theConverter)
{}

ParaModelXDEWG_SceneGraphVisitorWithConverter::~ParaModelXDEWG_SceneGraphVisitorWithConverter() = default;

template <typename E>
opencascade::handle<Standard_Transient> ParaModelXDEWG_SceneGraphVisitorWithConverter::Find (const E& theElement, bool& theIsFirst)
{
    // Being in the map, not having a non-null node, is what counts as met before: a null result of
    // Map is stored too and Map is not asked again.
    const MemoMap::const_iterator anIt = myNodes.find (theElement);
    theIsFirst                         = anIt == myNodes.end();
    if (!theIsFirst) {
        return anIt->second;
    }
    const opencascade::handle<Standard_Transient> aNode = myConverter.Map (theElement);
    myNodes.emplace (theElement, aNode);
    return aNode;
}

void ParaModelXDEWG_SceneGraphVisitorWithConverter::operator() (const ModelData_Part& thePart)
{
    bool isFirst = false;
    const opencascade::handle<Standard_Transient> aNode = Find (thePart, isFirst);
    myConverter (thePart, aNode, isFirst);
}

bool ParaModelXDEWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    bool isFirst = false;
    const opencascade::handle<Standard_Transient> aNode = Find (theAssembly, isFirst);
    myConverter.VisitEnter (theAssembly, aNode, isFirst);
    return isFirst;
}

void ParaModelXDEWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Assembly& theAssembly)
{
    // The flag is needed for the call to Find but not used: VisitEnter has already stored the
    // element.
    bool isFirst = false;
    myConverter.VisitLeave (theAssembly, Find (theAssembly, isFirst));
}

bool ParaModelXDEWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    bool isFirst = false;
    const opencascade::handle<Standard_Transient> aNode = Find (theInstance, isFirst);
    myConverter.VisitEnter (theInstance, aNode, isFirst);
    return isFirst;
}

void ParaModelXDEWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Instance& theInstance)
{
    bool isFirst = false;
    myConverter.VisitLeave (theInstance, Find (theInstance, isFirst));
}

} // namespace internal
} // namespace velto
