#ifndef _IFCModelWG_PropertyTableConverter_HeaderFile
#define _IFCModelWG_PropertyTableConverter_HeaderFile

#include <IFCWG_Helper.hxx>
#include <ModelData_PropertyTable.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class IFC_WriterParametersImpl;
class IFC4Schema_BaseEntity;
class IFC4Schema_IfcComplexProperty;
class IFC4Schema_IfcProperty;

//! Collects one IFC4 property per entry of a property table, in table
//! order: plain values as single values, points and boxes as complex
//! properties, the core's validation properties with units and in the
//! file's length unit.
class VELTO_EXPORT IFCModelWG_PropertyTableConverter : public ModelData_PropertyTable::Visitor
{
public:
    typedef boost::intrusive_ptr<IFC4Schema_IfcProperty> PropertyPtr;

    IFCModelWG_PropertyTableConverter (const std::shared_ptr<IFCWG_Helper::UnitsPack>& theUnits,
                                       const std::shared_ptr<IFC_WriterParametersImpl>& theParameters);
    ~IFCModelWG_PropertyTableConverter() override;

    void operator() (const Base_UTF16String& theName, int theValue) override;
    //! As text, every digit kept: an IFC integer has 32 bits.
    void operator() (const Base_UTF16String& theName, long theValue) override;
    void operator() (const Base_UTF16String& theName, float theValue) override;
    void operator() (const Base_UTF16String& theName, double theValue) override;
    //! A time stamp; one beyond 32 bits as ISO 8601 text, with a warning.
    void operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override;
    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
    void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override;

    const std::vector<PropertyPtr>& Properties() const { return myProperties; }

private:
    void AddProperty (const Base_UTF16String& theName, const boost::intrusive_ptr<IFC4Schema_BaseEntity>& theValue);

    //! A validation measure: its description, value and unit.
    void AddProperty (const char*                                     theName,
                      const boost::intrusive_ptr<IFC4Schema_BaseEntity>& theValue,
                      const boost::intrusive_ptr<IFC4Schema_BaseEntity>& theUnit);

    boost::intrusive_ptr<IFC4Schema_IfcComplexProperty> CreatePoint (const Base_UTF16String& theName,
                                                                     const ModelData_Point&  thePoint,
                                                                     double                  theDivisor) const;

private:
    std::vector<PropertyPtr>                  myProperties;
    std::shared_ptr<IFCWG_Helper::UnitsPack>  myUnits;
    std::shared_ptr<IFC_WriterParametersImpl> myParameters;
};

} // namespace internal
} // namespace velto

#endif
