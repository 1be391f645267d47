/*
 * Finds the sub-shapes of one type in two ways. Bodies are not a kernel kind, so they come from
 * the body list by position, or from the shape itself once; solids down to vertices come from the
 * kernel explorer. HasNext decides which source applies, and Next follows the same split.
 */
#include <ModelData_ShapeExplorerImpl.hxx>

#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>

namespace velto {

ModelData_ShapeExplorerImpl::ModelData_ShapeExplorerImpl (const ModelData_Shape& theShape, ModelData_ShapeType theType)
    : myShape (theShape),
      myType (theShape.Type()),
      myToFind (theType)
{
    // The cast needs both enumerations to agree from solid to vertex. For other types the explorer
    // stays uninitialised and has nothing more to give.
    if (myToFind >= ModelData_ST_Solid && myToFind <= ModelData_ST_Vertex) {
        const TopoDS_Shape& aShape = theShape;
        if (!aShape.IsNull()) {
            myExplorer.Init (aShape, static_cast<TopAbs_ShapeEnum> (myToFind));
        }
    }
}

bool ModelData_ShapeExplorerImpl::HasNext() const
{
    switch (myToFind) {
        case ModelData_ST_Body:
            if (myType == ModelData_ST_BodyList) {
                return myPosition < ModelData_BodyList::Cast (myShape).Size();
            }
            return myType == ModelData_ST_Body && !myIsDone;
        case ModelData_ST_BodyList:
        case ModelData_ST_Undefined:
            return false;
        default:
            return myExplorer.More();
    }
}

ModelData_Shape ModelData_ShapeExplorerImpl::Next()
{
    if (!HasNext()) {
        return ModelData_Shape();
    }
    if (myToFind == ModelData_ST_Body) {
        if (myType == ModelData_ST_BodyList) {
            return ModelData_BodyList::Cast (myShape).Element (myPosition++);
        }
        myIsDone = true;
        ++myPosition;
        return myShape;
    }
    const ModelData_Shape aFound = ModelData_ShapeFactory::Create (myExplorer.Current());
    // Advance only after Create has used the current sub-shape. Create gives null for an internal
    // or external one, so a null result does not by itself mean the end.
    myExplorer.Next();
    ++myPosition;
    return aFound;
}

} // namespace velto
