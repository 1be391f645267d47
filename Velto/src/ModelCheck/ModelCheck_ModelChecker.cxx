/*
 * Runs a new visitor for each call, sends it through the given object with Accept, and returns
 * that visitor's own verdict. The records go to the one result object made in the constructor, so
 * NumberOfErrors covers all earlier calls while the returned flag covers just the latest.
 */
#include <ModelCheck_ModelChecker.hxx>

#include <ModelCheck_ElementChecker.hxx>
#include <ModelCheck_RepresentationChecker.hxx>
#include <ModelCheck_Result.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PolyRepresentation.hxx>

namespace velto {

ModelCheck_ModelChecker::ModelCheck_ModelChecker()
    : myResult (std::make_shared<internal::ModelCheck_Result>())
{}

bool ModelCheck_ModelChecker::Check (const ModelData_Model& theModel)
{
    internal::ModelCheck_ElementChecker aChecker (*myResult);
    theModel.Accept (aChecker);
    return aChecker.IsValid();
}

bool ModelCheck_ModelChecker::Check (const ModelData_SceneGraphElement& theElement)
{
    internal::ModelCheck_ElementChecker aChecker (*myResult);
    theElement.Accept (aChecker);
    return aChecker.IsValid();
}

bool ModelCheck_ModelChecker::Check (const ModelData_BRepRepresentation& theRepresentation)
{
    // The default-constructed part stands for "no part": an empty representation then gets its own
    // record, without an InvalidRepresentation record for an owner.
    internal::ModelCheck_RepresentationChecker aChecker (ModelData_Part(), *myResult);
    theRepresentation.Accept (aChecker);
    return aChecker.IsValid();
}

bool ModelCheck_ModelChecker::Check (const ModelData_PolyRepresentation& theRepresentation)
{
    internal::ModelCheck_RepresentationChecker aChecker (ModelData_Part(), *myResult);
    theRepresentation.Accept (aChecker);
    return aChecker.IsValid();
}

int ModelCheck_ModelChecker::NumberOfErrors (ModelCheck_ErrorLevel theLevel) const
{
    return myResult->NumberOfErrors (theLevel);
}

} // namespace velto
