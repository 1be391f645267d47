/*
 * Looks up the computed area, volume and bounding box of a scene element by visiting its property
 * table. A small finder visitor is made for the wanted name, passed through the whole table, and
 * then asked whether it matched. Going through Accept() runs pending providers first, so values
 * they supply are found too. An element with a null table gives false.
 */
#include <ModelData_PropertyTableHelper.hxx>

#include <Base_Helper.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>

namespace velto {
namespace internal {

namespace {

//! Takes the first double of the wanted name.
class ModelData_PTHelper_DoubleFinder : public ModelData_PropertyTable::VoidVisitor
{
public:
    explicit ModelData_PTHelper_DoubleFinder (const Base_UTF16String& theName)
        : myName (theName), myIsFound (false), myValue (0.) {}

    using ModelData_PropertyTable::VoidVisitor::operator();
    // The using declaration above keeps the other seven overloads visible, which this override
    // would otherwise hide.
    void operator() (const Base_UTF16String& theName, double theValue) override
    {
        // A property of the same name but another kind, such as a float, goes to an inherited
        // empty operation and is passed over. FindProperty() would throw boost::bad_get in that
        // case.
        if (!myIsFound && Base_Helper::IsEqual (theName, myName)) {
            myIsFound = true;
            myValue   = theValue;
        }
    }

    // Held by reference, so the name must outlive the finder; the callers here pass names kept in
    // static storage.
    const Base_UTF16String& myName;
    bool                    myIsFound;
    double                  myValue;
};

//! Takes the first box of the wanted name.
class ModelData_PTHelper_BoxFinder : public ModelData_PropertyTable::VoidVisitor
{
public:
    explicit ModelData_PTHelper_BoxFinder (const Base_UTF16String& theName) : myName (theName), myIsFound (false) {}

    using ModelData_PropertyTable::VoidVisitor::operator();
    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override
    {
        // The flag keeps the first match, since the visit cannot be stopped early and still runs
        // over the remaining properties.
        if (!myIsFound && Base_Helper::IsEqual (theName, myName)) {
            myIsFound = true;
            myValue   = theValue;
        }
    }

    const Base_UTF16String& myName;
    bool                    myIsFound;
    ModelData_Box           myValue;
};

// Shared by the area and volume queries, which differ only in the name they pass.
bool ModelData_PTHelper_FindDouble (const ModelData_SceneGraphElement& theElement,
                                    const Base_UTF16String& theName,
                                    double& theValue)
{
    const ModelData_PropertyTable aTable = theElement.Properties();
    if (aTable.IsNull()) {
        return false;
    }
    ModelData_PTHelper_DoubleFinder aFinder (theName);
    aTable.Accept (aFinder);
    if (aFinder.myIsFound) {
        theValue = aFinder.myValue;
    }
    return aFinder.myIsFound;
}

} // namespace

bool ModelData_PropertyTableHelper::HasSurfaceAreaProperty (const ModelData_SceneGraphElement& theElement,
                                                            double& theValue)
{
    return ModelData_PTHelper_FindDouble (theElement, ModelData_PropertyTable::SurfaceAreaPropertyName(), theValue);
}

bool ModelData_PropertyTableHelper::HasVolumeProperty (const ModelData_SceneGraphElement& theElement, double& theValue)
{
    return ModelData_PTHelper_FindDouble (theElement, ModelData_PropertyTable::VolumePropertyName(), theValue);
}

bool ModelData_PropertyTableHelper::HasBoundingBoxProperty (const ModelData_SceneGraphElement& theElement,
                                                            ModelData_Box& theValue)
{
    const ModelData_PropertyTable aTable = theElement.Properties();
    if (aTable.IsNull()) {
        return false;
    }
    ModelData_PTHelper_BoxFinder aFinder (ModelData_PropertyTable::BoundingBoxPropertyName());
    // Accept() returns nothing, so the outcome is read from the finder afterwards.
    aTable.Accept (aFinder);
    if (aFinder.myIsFound) {
        theValue = aFinder.myValue;
    }
    return aFinder.myIsFound;
}

// HasBoundingBoxProperty() searches for the name given by ModelData_PropertyTable, so a box stored
// under this one is not matched there.
const Base_UTF16String& ModelData_PropertyTableHelper::BoundingBoxPropertyNameV2()
{
    static const Base_UTF16String aName ("$VT_BOUNDING_BOX");
    return aName;
}

} // namespace internal
} // namespace velto
