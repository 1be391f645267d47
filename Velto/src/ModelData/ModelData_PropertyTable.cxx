/*
 * Puts a null-tolerant handle in front of the record that stores the properties and pending
 * providers. Writes that add something go through CreatedImpl(), which makes the record on demand,
 * while lookups, removal, clearing and visiting leave a null handle null and report nothing found.
 * The same name and value pass straight to the record, where storage, ordering and provider runs
 * are handled. The two ready-made visitors spare callers from writing all eight operations
 * themselves.
 */
#include <ModelData_PropertyTable.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

// The body is empty but has to exist, because the destructor of a derived visitor calls it.
ModelData_PropertyTable::Visitor::~Visitor() {}
ModelData_PropertyTable::Provider::~Provider() {}

// With all eight kinds given an empty body, a derived visitor overrides just the kinds it wants.
// Declaring one operator() there hides the rest by name, so such a class also needs a using
// declaration to keep them callable directly.
void ModelData_PropertyTable::VoidVisitor::operator() (const Base_UTF16String&, int) {}
void ModelData_PropertyTable::VoidVisitor::operator() (const Base_UTF16String&, long) {}
void ModelData_PropertyTable::VoidVisitor::operator() (const Base_UTF16String&, float) {}
void ModelData_PropertyTable::VoidVisitor::operator() (const Base_UTF16String&, double) {}
void ModelData_PropertyTable::VoidVisitor::operator() (const Base_UTF16String&, TimeType) {}
void ModelData_PropertyTable::VoidVisitor::operator() (const Base_UTF16String&, const Base_UTF16String&) {}
void ModelData_PropertyTable::VoidVisitor::operator() (const Base_UTF16String&, const ModelData_Point&) {}
void ModelData_PropertyTable::VoidVisitor::operator() (const Base_UTF16String&, const ModelData_Box&) {}

// Each kind drops its value and passes on the name, so a derived class handles all eight through
// one Visit(). A new kind in Visitor would need its own forwarding line here.
void ModelData_PropertyTable::CombinedVisitor::operator() (const Base_UTF16String& theName, int) { Visit (theName); }
void ModelData_PropertyTable::CombinedVisitor::operator() (const Base_UTF16String& theName, long) { Visit (theName); }
void ModelData_PropertyTable::CombinedVisitor::operator() (const Base_UTF16String& theName, float) { Visit (theName); }
void ModelData_PropertyTable::CombinedVisitor::operator() (const Base_UTF16String& theName, double) { Visit (theName); }
void ModelData_PropertyTable::CombinedVisitor::operator() (const Base_UTF16String& theName, TimeType) { Visit (theName); }
void ModelData_PropertyTable::CombinedVisitor::operator() (const Base_UTF16String& theName, const Base_UTF16String&) { Visit (theName); }
void ModelData_PropertyTable::CombinedVisitor::operator() (const Base_UTF16String& theName, const ModelData_Point&) { Visit (theName); }
void ModelData_PropertyTable::CombinedVisitor::operator() (const Base_UTF16String& theName, const ModelData_Box&) { Visit (theName); }

// Unlike the default constructor, this one attaches a record at once, so IsNull() is false
// although the table holds nothing.
ModelData_PropertyTable::ModelData_PropertyTable (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_PropertyTableImpl())
{
}

ModelData_PropertyTable::ModelData_PropertyTable (internal::ModelData_PropertyTableImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{
}

// The cast is unchecked and relies on the handle holding a property table record, which is what
// the constructors and CreatedImpl() attach.
internal::ModelData_PropertyTableImpl* ModelData_PropertyTable::Impl() const
{
    return static_cast<internal::ModelData_PropertyTableImpl*> (ModelData_BaseObject::Impl());
}

// Attaches a new record to this handle only. A copy taken while the handle was null stays null and
// does not see what is added afterwards; a copy taken later shares the record.
internal::ModelData_PropertyTableImpl* ModelData_PropertyTable::CreatedImpl()
{
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PropertyTableImpl(), *this);
    }
    return Impl();
}

void ModelData_PropertyTable::Add (const Base_UTF16String& theName, int theValue)
{
    CreatedImpl()->Add (theName, theValue);
}

void ModelData_PropertyTable::Add (const Base_UTF16String& theName, long theValue)
{
    CreatedImpl()->Add (theName, theValue);
}

void ModelData_PropertyTable::Add (const Base_UTF16String& theName, float theValue)
{
    CreatedImpl()->Add (theName, theValue);
}

void ModelData_PropertyTable::Add (const Base_UTF16String& theName, double theValue)
{
    CreatedImpl()->Add (theName, theValue);
}

// TimeType wraps the time value so that this overload stays distinct from the one for long, which
// is what time_t is on many platforms.
void ModelData_PropertyTable::Add (const Base_UTF16String& theName, TimeType theValue)
{
    CreatedImpl()->Add (theName, theValue);
}

void ModelData_PropertyTable::Add (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    CreatedImpl()->Add (theName, theValue);
}

void ModelData_PropertyTable::Add (const Base_UTF16String& theName, const ModelData_Point& theValue)
{
    CreatedImpl()->Add (theName, theValue);
}

void ModelData_PropertyTable::Add (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    CreatedImpl()->Add (theName, theValue);
}

void ModelData_PropertyTable::Add (const ModelData_PropertyTable& theOther)
{
    // Tested before CreatedImpl(), so that merging a null table does not turn a null handle into
    // an empty table.
    if (!theOther.IsNull()) {
        CreatedImpl()->Add (*theOther.Impl());
    }
}

void ModelData_PropertyTable::AddProvider (const std::shared_ptr<Provider>& theProvider)
{
    // Registering a provider also creates the record, so a table can be non-null with no property
    // in it yet.
    CreatedImpl()->AddProvider (theProvider);
}

bool ModelData_PropertyTable::Remove (const Base_UTF16String& theName, bool theFlush)
{
    // The null test comes first and short-circuits, so Impl() is not used on a null handle. No
    // record is created either, as there would be nothing to remove.
    return !IsNull() && Impl()->Remove (theName, theFlush);
}

void ModelData_PropertyTable::Clear()
{
    if (!IsNull()) {
        Impl()->Clear();
    }
}

// On a null table the result is false and theValue is left as it was. The flush flag goes on to
// the record unchanged; it is false by default, so a caller that needs pending providers run first
// has to ask for it.
bool ModelData_PropertyTable::FindProperty (const Base_UTF16String& theName, int& theValue, bool theFlush) const
{
    return !IsNull() && Impl()->FindProperty (theName, theValue, theFlush);
}

bool ModelData_PropertyTable::FindProperty (const Base_UTF16String& theName, long& theValue, bool theFlush) const
{
    return !IsNull() && Impl()->FindProperty (theName, theValue, theFlush);
}

bool ModelData_PropertyTable::FindProperty (const Base_UTF16String& theName, float& theValue, bool theFlush) const
{
    return !IsNull() && Impl()->FindProperty (theName, theValue, theFlush);
}

bool ModelData_PropertyTable::FindProperty (const Base_UTF16String& theName, double& theValue, bool theFlush) const
{
    return !IsNull() && Impl()->FindProperty (theName, theValue, theFlush);
}

bool ModelData_PropertyTable::FindProperty (const Base_UTF16String& theName, TimeType& theValue, bool theFlush) const
{
    return !IsNull() && Impl()->FindProperty (theName, theValue, theFlush);
}

bool ModelData_PropertyTable::FindProperty (const Base_UTF16String& theName, Base_UTF16String& theValue,
                                            bool theFlush) const
{
    return !IsNull() && Impl()->FindProperty (theName, theValue, theFlush);
}

bool ModelData_PropertyTable::FindProperty (const Base_UTF16String& theName, ModelData_Point& theValue,
                                            bool theFlush) const
{
    return !IsNull() && Impl()->FindProperty (theName, theValue, theFlush);
}

bool ModelData_PropertyTable::FindProperty (const Base_UTF16String& theName, ModelData_Box& theValue,
                                            bool theFlush) const
{
    return !IsNull() && Impl()->FindProperty (theName, theValue, theFlush);
}

bool ModelData_PropertyTable::HasProperty (const Base_UTF16String& theName, bool theFlush) const
{
    return !IsNull() && Impl()->HasProperty (theName, theFlush);
}

void ModelData_PropertyTable::Accept (Visitor& theVisitor) const
{
    if (!IsNull()) {
        // The flush is fixed to true here, unlike in the lookups. Visiting can therefore add
        // properties and raise Size(), even though the method is const.
        Impl()->Accept (theVisitor, true);
    }
}

bool ModelData_PropertyTable::IsEmpty() const
{
    if (IsNull()) {
        return true;
    }
    // Pending providers count as content: with one provider registered and no property stored,
    // Size() is 0 but IsEmpty() is false.
    return Impl()->Size() == 0 && !Impl()->HasProviders();
}

size_t ModelData_PropertyTable::Size() const
{
    return IsNull() ? 0 : Impl()->Size();
}

int ModelData_PropertyTable::GetTypeId()
{
    return internal::ModelData_TypeIds::PropertyTable;
}

// The string is built on the first call and kept for the rest of the program, so the returned
// reference may be held. The other name getters work the same way. Since names compare exactly,
// changing a spelling would stop lookups from matching properties stored under the old one.
const Base_UTF16String& ModelData_PropertyTable::NamePropertyName()
{
    static const Base_UTF16String aName ("Name");
    return aName;
}

const Base_UTF16String& ModelData_PropertyTable::SurfaceAreaPropertyName()
{
    static const Base_UTF16String aName ("VELTO_SURFACE_AREA");
    return aName;
}

const Base_UTF16String& ModelData_PropertyTable::VolumePropertyName()
{
    static const Base_UTF16String aName ("VELTO_VOLUME");
    return aName;
}

const Base_UTF16String& ModelData_PropertyTable::CentroidPropertyName()
{
    static const Base_UTF16String aName ("VELTO_CENTROID");
    return aName;
}

const Base_UTF16String& ModelData_PropertyTable::BoundingBoxPropertyName()
{
    static const Base_UTF16String aName ("VELTO_BOUNDING_BOX");
    return aName;
}

const Base_UTF16String& ModelData_PropertyTable::ExternalFilenamePropertyName()
{
    static const Base_UTF16String aName ("VELTO_EXTERNAL_FILENAME");
    return aName;
}

} // namespace velto
