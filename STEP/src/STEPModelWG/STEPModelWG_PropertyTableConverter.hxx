#ifndef _STEPModelWG_PropertyTableConverter_HeaderFile
#define _STEPModelWG_PropertyTableConverter_HeaderFile

#include <ModelData_PropertyTable.hxx>
#include <STEPSchema_BaseEntity.hxx>
#include <STEPWG_Helper.hxx>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class STEP_WriterParametersImpl;
class STEPSchema_GeneralProperty;
class STEPSchema_ProductDefinitionShape;
class STEPSchema_RepresentationContext;
class STEPSchema_RepresentationItem;

//! Writes one product's property table: the kit's volume, area, centroid and
//! bounding box as geometric validation properties of the product's shape,
//! every other property as a user-defined property of the product.
class VELTO_EXPORT STEPModelWG_PropertyTableConverter : public ModelData_PropertyTable::Visitor
{
public:
    typedef std::vector<boost::intrusive_ptr<STEPSchema_BaseEntity>>         EntityList;
    typedef std::vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>> ItemList;
    //! By name; ordered, so that the written file does not follow hashing.
    typedef std::map<std::string, boost::intrusive_ptr<STEPSchema_GeneralProperty>> GeneralPropertyMap;

    STEPModelWG_PropertyTableConverter (const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theTarget,
                                        const boost::intrusive_ptr<STEPSchema_RepresentationContext>&  theContext,
                                        const std::shared_ptr<STEPWG_Helper::UnitsPack>&               theUnits,
                                        const std::shared_ptr<STEP_WriterParametersImpl>&              theParameters);
    ~STEPModelWG_PropertyTableConverter() override;

    void operator() (const Base_UTF16String& theName, int theValue) override;
    void operator() (const Base_UTF16String& theName, long theValue) override;
    void operator() (const Base_UTF16String& theName, float theValue) override;
    void operator() (const Base_UTF16String& theName, double theValue) override;
    void operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override;
    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
    void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override;

    //! Per property, in the table's order: the association (user-defined
    //! properties) and the property definition representation.
    EntityList&               Entities() { return myEntities; }
    const GeneralPropertyMap& GeneralProperties() const { return myGeneralProperties; }

private:
    void AddProperty (bool theIsValidation, const Base_UTF16String& theName, ItemList&& theItems);

private:
    EntityList                                       myEntities;
    GeneralPropertyMap                               myGeneralProperties;
    boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> myTarget;
    boost::intrusive_ptr<STEPSchema_RepresentationContext>  myContext;
    std::shared_ptr<STEPWG_Helper::UnitsPack>        myUnits;
    std::shared_ptr<STEP_WriterParametersImpl>       myParameters;
};

} // namespace internal
} // namespace velto

#endif
