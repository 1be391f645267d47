#ifndef _ModelData_PropertyTable_HeaderFile
#define _ModelData_PropertyTable_HeaderFile

#include <ModelData_BaseObject.hxx>

#include <ctime>
#include <memory>

namespace velto {

class ModelData_Box;
class ModelData_Point;

namespace internal {
class ModelData_PropertyTableImpl;
}

//! Named, typed values of a model object (part numbers, materials, dates,
//! the kit's computed area, volume, centroid and box). A table holds at most
//! one property per name (names compare exactly); the values are of eight
//! kinds, in this order: int, long, float, double, time, text, point, box.
//! Providers registered with the table fill it on first need.
class VELTO_EXPORT ModelData_PropertyTable : public ModelData_BaseObject
{
public:
    typedef time_t TimeVal;

    //! A date and time (seconds since the epoch).
    struct TimeType
    {
        TimeType() : myValue (0) {}
        TimeType (TimeVal theValue) : myValue (theValue) {}
        TimeVal myValue;
    };

    //! Visits the properties, one operation per kind.
    class VELTO_EXPORT Visitor
    {
    public:
        virtual ~Visitor();
        virtual void operator() (const Base_UTF16String& theName, int theValue) = 0;
        virtual void operator() (const Base_UTF16String& theName, long theValue) = 0;
        virtual void operator() (const Base_UTF16String& theName, float theValue) = 0;
        virtual void operator() (const Base_UTF16String& theName, double theValue) = 0;
        virtual void operator() (const Base_UTF16String& theName, TimeType theValue) = 0;
        virtual void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) = 0;
        virtual void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) = 0;
        virtual void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) = 0;
    };

    //! A visitor whose operations do nothing.
    class VELTO_EXPORT VoidVisitor : public Visitor
    {
    public:
        void operator() (const Base_UTF16String& theName, int theValue) override;
        void operator() (const Base_UTF16String& theName, long theValue) override;
        void operator() (const Base_UTF16String& theName, float theValue) override;
        void operator() (const Base_UTF16String& theName, double theValue) override;
        void operator() (const Base_UTF16String& theName, TimeType theValue) override;
        void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
        void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
        void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override;
    };

    //! A visitor that only needs the names.
    class VELTO_EXPORT CombinedVisitor : public Visitor
    {
    public:
        void operator() (const Base_UTF16String& theName, int theValue) override;
        void operator() (const Base_UTF16String& theName, long theValue) override;
        void operator() (const Base_UTF16String& theName, float theValue) override;
        void operator() (const Base_UTF16String& theName, double theValue) override;
        void operator() (const Base_UTF16String& theName, TimeType theValue) override;
        void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
        void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
        void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override;
        virtual void Visit (const Base_UTF16String& theName) = 0;
    };

    //! Adds properties to the table it is given.
    class VELTO_EXPORT Provider
    {
    public:
        virtual ~Provider();
        virtual void Feed (ModelData_PropertyTable& theTable) const = 0;
    };

public:
    //! A null handle.
    ModelData_PropertyTable() {}

    //! A new, empty table.
    explicit ModelData_PropertyTable (ModelData_BaseObject::initialized);

    explicit ModelData_PropertyTable (internal::ModelData_PropertyTableImpl* theImpl);

    // Adding creates the table on a null handle. A property of that name is
    // replaced in place (its kind may change); a new name goes to the back.
    void Add (const Base_UTF16String& theName, int theValue);
    void Add (const Base_UTF16String& theName, long theValue);
    void Add (const Base_UTF16String& theName, float theValue);
    void Add (const Base_UTF16String& theName, double theValue);
    void Add (const Base_UTF16String& theName, TimeType theValue);
    void Add (const Base_UTF16String& theName, const Base_UTF16String& theValue);
    void Add (const Base_UTF16String& theName, const ModelData_Point& theValue);
    void Add (const Base_UTF16String& theName, const ModelData_Box& theValue);

    //! Merges the other table: its values replace ours of the same name,
    //! new names are appended, and its pending providers are added after
    //! ours (shared). Nothing for a null other.
    void Add (const ModelData_PropertyTable& theOther);

    //! Registers a provider; it runs at the next flush.
    void AddProvider (const std::shared_ptr<Provider>& theProvider);

    //! Removes the property; false when it was not there or the table is null.
    bool Remove (const Base_UTF16String& theName, bool theFlush = false);

    //! Removes every property and drops the pending providers unrun.
    void Clear();

    // Finding: false when the name is absent (the value is untouched);
    // boost::bad_get when the property has another kind.
    bool FindProperty (const Base_UTF16String& theName, int& theValue, bool theFlush = false) const;
    bool FindProperty (const Base_UTF16String& theName, long& theValue, bool theFlush = false) const;
    bool FindProperty (const Base_UTF16String& theName, float& theValue, bool theFlush = false) const;
    bool FindProperty (const Base_UTF16String& theName, double& theValue, bool theFlush = false) const;
    bool FindProperty (const Base_UTF16String& theName, TimeType& theValue, bool theFlush = false) const;
    bool FindProperty (const Base_UTF16String& theName, Base_UTF16String& theValue, bool theFlush = false) const;
    bool FindProperty (const Base_UTF16String& theName, ModelData_Point& theValue, bool theFlush = false) const;
    bool FindProperty (const Base_UTF16String& theName, ModelData_Box& theValue, bool theFlush = false) const;

    bool HasProperty (const Base_UTF16String& theName, bool theFlush = false) const;

    //! Runs the pending providers, then visits every property in order.
    void Accept (Visitor& theVisitor) const;

    //! True for a null table or one with no property and no pending provider.
    bool IsEmpty() const;

    //! The number of properties now held (pending providers not counted).
    size_t Size() const;

    static int GetTypeId();

    // The kit's own property names.
    static const Base_UTF16String& NamePropertyName();
    static const Base_UTF16String& SurfaceAreaPropertyName();
    static const Base_UTF16String& VolumePropertyName();
    static const Base_UTF16String& CentroidPropertyName();
    static const Base_UTF16String& BoundingBoxPropertyName();
    static const Base_UTF16String& ExternalFilenamePropertyName();

    internal::ModelData_PropertyTableImpl* Impl() const;

private:
    internal::ModelData_PropertyTableImpl* CreatedImpl();
};

} // namespace velto

#endif
