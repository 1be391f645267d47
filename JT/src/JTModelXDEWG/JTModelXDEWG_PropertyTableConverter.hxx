#ifndef _JTModelXDEWG_PropertyTableConverter_HeaderFile
#define _JTModelXDEWG_PropertyTableConverter_HeaderFile

#include <JTE_PropertyProxyMetaDataElement.hxx>

#include <Base_NoCopy.hxx>
#include <ModelData_PropertyTable.hxx>

#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

class JTE_BaseNodeElement;
class JTWGTopo_ModelBuilder;

//! Writes a model property table as JT properties of a node: ordinary keys
//! get the user suffix "::" in the node's meta data; reserved texts
//! ("SUBNODE", "REFSET") go into the scene graph's property table as they
//! are; area, volume and centroid get the JT keys; other points and
//! infinite boxes have no JT form and are left out.
class VELTO_EXPORT JTModelXDEWG_PropertyTableConverter : public ModelData_PropertyTable::Visitor, private Base_NoCopy
{
public:
    typedef JTE_PropertyProxyMetaDataElement::PropertyList PropertyList;

    JTModelXDEWG_PropertyTableConverter (PropertyList& theList, JTWGTopo_ModelBuilder& theBuilder, const JTE_BaseNodeElement* theNode);

    void operator() (const Base_UTF16String& theName, int theValue) override;
    //! Beyond 32 bits the value is written as decimal text (WARNING).
    void operator() (const Base_UTF16String& theName, long theValue) override;
    void operator() (const Base_UTF16String& theName, float theValue) override;
    void operator() (const Base_UTF16String& theName, double theValue) override;
    void operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override;
    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
    void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override;

    void operator() (const Base_UTF16String& theName, const TCollection_ExtendedString& theValue);
    //! Appends the pair unchanged.
    void operator() (const TCollection_ExtendedString& theKey, const TCollection_ExtendedString& theValue);

    static TCollection_ExtendedString ToMbString (const Base_UTF16String& theText);

private:
    TCollection_ExtendedString Key (const Base_UTF16String& theName) const;

private:
    PropertyList&                myList;
    JTWGTopo_ModelBuilder&       myBuilder;
    const JTE_BaseNodeElement*   myNode;
    TCollection_ExtendedString   mySuffix;
    double                       myScale;
    bool                         myUseSecondBoxName;
};

} // namespace internal
} // namespace velto

#endif
