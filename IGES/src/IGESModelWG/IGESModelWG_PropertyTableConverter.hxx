#ifndef _IGESModelWG_PropertyTableConverter_HeaderFile
#define _IGESModelWG_PropertyTableConverter_HeaderFile

#include <IGESSchema_GenericData.hxx>

#include <ModelData_PropertyTable.hxx>

namespace velto {
namespace internal {

//! One generic data entity per property visited (integers, reals, texts,
//! points as point entities, boxes as two points), handed to an entity's
//! property list.
class VELTO_EXPORT IGESModelWG_PropertyTableConverter : public ModelData_PropertyTable::Visitor
{
public:
    void operator() (const Base_UTF16String& theName, int theValue) override;
    void operator() (const Base_UTF16String& theName, long theValue) override;
    void operator() (const Base_UTF16String& theName, float theValue) override;
    void operator() (const Base_UTF16String& theName, double theValue) override;
    void operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override;
    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
    void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override;

    //! Appends the collected entities, in order, to the entity's properties
    //! and forgets them.
    void TransferProperties (IGESSchema_BaseEntity& theEntity);

private:
    void Add (const Base_UTF16String& theName, int32_t theCode, const IGESSchema_GenericData::Value& theValue);

    IGESSchema_Vector<boost::intrusive_ptr<IGESSchema_GenericData> > myEntities;
};

} // namespace internal
} // namespace velto

#endif
