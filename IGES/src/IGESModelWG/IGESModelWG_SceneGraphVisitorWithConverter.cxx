/*
 * Remembers the conversion result of every element met and forwards the walk to the converter with
 * that result. An element is mapped once, but the converter hears of each occurrence, because each
 * one has to be linked to its own parent.
 */
#include <IGESModelWG_SceneGraphVisitorWithConverter.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>

namespace velto {
namespace internal {

template <typename E>
IGESModelWG_SceneGraphVisitorWithConverter::ResultPtr IGESModelWG_SceneGraphVisitorWithConverter::Find (const E& theElement, bool& theIsNew)
{
    // The lookup works on the common base object, so parts, assemblies and instances share one
    // table.
    const auto anIt = myResults.find (theElement);
    theIsNew        = anIt == myResults.end();
    if (!theIsNew) {
        return anIt->second;
    }
    return myResults.emplace (theElement, myConverter.Map (theElement)).first->second;
}

void IGESModelWG_SceneGraphVisitorWithConverter::operator() (const ModelData_Part& thePart)
{
    bool isNew = false;
    const ResultPtr aResult = Find (thePart, isNew);
    myConverter (thePart, aResult, isNew);
}

bool IGESModelWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    bool isNew = false;
    const ResultPtr aResult = Find (theAssembly, isNew);
    myConverter.VisitEnter (theAssembly, aResult, isNew);
    // False for a known assembly keeps the walk from its children, whose results are already
    // linked.
    return isNew;
}

void IGESModelWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Assembly& theAssembly)
{
    // Leaving looks the result up again, since the walk passes only the element; it was stored on
    // entering.
    const auto anIt = myResults.find (theAssembly);
    if (anIt != myResults.end()) {
        myConverter.VisitLeave (theAssembly, anIt->second);
    }
}

bool IGESModelWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    bool isNew = false;
    const ResultPtr aResult = Find (theInstance, isNew);
    myConverter.VisitEnter (theInstance, aResult, isNew);
    return isNew;
}

void IGESModelWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Instance& theInstance)
{
    const auto anIt = myResults.find (theInstance);
    if (anIt != myResults.end()) {
        myConverter.VisitLeave (theInstance, anIt->second);
    }
}

} // namespace internal
} // namespace velto
