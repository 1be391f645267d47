#ifndef _IFCTestWriter_HeaderFile
#define _IFCTestWriter_HeaderFile

// The IFC tests' own record writer. The library writes no IFC2x3 files, so
// this joins the keyword and the generated drivers' PasteParents and
// PasteFields as a record writer would. Free of the test framework, for the
// fuzz targets too.

#include <IFCBase_GenericEntityVisitor.hxx>
#include <IFCBase_KeywordRows.hxx>
#include <P21RM_BaseDriver.hxx>
#include <P21WM_AttributeWriter.hxx>
#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>
#include <P21WM_DriverDispatcher.hxx>
#include <P21WM_FormatterContext.hxx>
#include <P21WM_ValueEntityDriver.hxx>

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace IFCTest {

namespace vi = velto::internal;

typedef velto::Base_String::StringType Text;

//! The row of an entity's class: its keyword and kind, found by the entity's
//! dynamic class.
inline const vi::IFCBase_KeywordRow* RowOf (const vi::P21Schema_BaseEntity& theEntity)
{
    static const std::map<std::type_index, const vi::IFCBase_KeywordRow*> THE_ROWS = [] {
        std::map<std::type_index, const vi::IFCBase_KeywordRow*> aRows;
        for (const vi::IFCBase_KeywordRow* aRow = vi::IFCBase_KeywordRows::Begin(); aRow != vi::IFCBase_KeywordRows::End(); ++aRow) {
            std::unique_ptr<vi::P21RM_BaseDriver> aDriver (aRow->NewDriver());
            const vi::P21Schema_EntityPtr anEntity = aDriver->NewEmpty();
            const vi::P21Schema_BaseEntity& anInstance = *anEntity;
            aRows[std::type_index (typeid (anInstance))] = aRow;
        }
        return aRows;
    }();
    const auto aFound = THE_ROWS.find (std::type_index (typeid (theEntity)));
    return aFound == THE_ROWS.end() ? nullptr : aFound->second;
}

//! Writes one entity in place: an entity as KEYWORD(inherited,own), a typed
//! value as KEYWORD(value), an untyped value bare. Answers false, so one
//! visit writes one record.
class Dispatcher : public vi::IFCBase_GenericEntityVisitor<Dispatcher>, protected vi::P21WM_DriverDispatcher
{
public:
    Dispatcher (StringType& theOut, const vi::P21WM_FormatterContext& theContext, bool theWithInherited)
    : vi::P21WM_DriverDispatcher (theOut, theContext, theWithInherited) {}

    using vi::IFCBase_GenericEntityVisitor<Dispatcher>::VisitEnter;

    bool VisitEnter (const vi::P21Schema_UnnamedNumericEntity& theEntity) override
    {
        vi::P21WM_AttributeWriter::Write (*myOut, *myContext, theEntity.myValue);
        return false;
    }

    bool VisitEnter (const vi::P21Schema_UnnamedTextEntity& theEntity) override
    {
        vi::P21WM_AttributeWriter::Write (*myOut, *myContext, theEntity.myValue);
        return false;
    }

    template <typename T>
    bool Enter (const T& theEntity, vi::IFCBase_EntityKind theKind)
    {
        const vi::IFCBase_KeywordRow* aRow = RowOf (theEntity);
        myOut->append (aRow ? aRow->Keyword : "?");
        myOut->push_back ('(');
        WriteParameters (theEntity, theKind);
        myOut->push_back (')');
        return false;
    }

    template <typename T>
    void Leave (const T&, vi::IFCBase_EntityKind) {}

private:
    template <typename T>
    auto WriteParameters (const T& theEntity, vi::IFCBase_EntityKind) -> decltype (theEntity.myValue, void())
    {
        vi::P21WM_ValueEntityDriver<T> (*myOut, *myContext, theEntity).Paste();
    }

    template <typename T, typename... Ignored>
    void WriteParameters (const T& theEntity, Ignored...)
    {
        vi::P21WM_EntityDriver<T> aDriver (*myOut, *myContext, theEntity);
        const size_t aLength = myOut->size();
        aDriver.PasteParents();
        if (myOut->size() > aLength) {
            myOut->push_back (',');
        }
        aDriver.PasteFields();
        if (myOut->back() == ',') {
            myOut->pop_back();
        }
    }
};

typedef vi::P21WM_DriverApplierWithVisitorDispatcher<Dispatcher> Applier;

//! The record of an entity ("KEYWORD(...)"), references numbered by theModel.
inline std::string Write (const vi::P21Schema_BaseEntity& theEntity, const vi::P21Base_Model* theModel)
{
    const Applier anApplier;
    const vi::P21WM_FormatterContext aContext (theModel, &anApplier);
    Text anOut;
    anApplier (theEntity, anOut, aContext, true);
    return std::string (anOut.c_str());
}

} // namespace IFCTest

#endif
