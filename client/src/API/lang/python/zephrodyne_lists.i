// The list, map and pair types of the module (the machinery is in zephrodyne_containers.i).
// They come after the API's declarations, whose list parameters therefore take only these
// types and whose list results come back as them.

// The value lists.
%zeph_list(IntegerList, int)
%zeph_list(Int64List, long long)
%zeph_list(Buffer, unsigned char)

%zeph_list_begin(std::string)
%zeph_list_option(std::string, append)
%zeph_list_option(std::string, clear)
%zeph_list_option(std::string, size)
%zeph_list_end(StringList, std::string)

// The map and the pair.
%ignore std::map< int64_t, std::string >::begin;
%ignore std::map< int64_t, std::string >::end;
%ignore std::map< int64_t, std::string >::rbegin;
%ignore std::map< int64_t, std::string >::rend;
%ignore std::map< int64_t, std::string >::clear;
%ignore std::map< int64_t, std::string >::count;
%ignore std::map< int64_t, std::string >::empty;
%ignore std::map< int64_t, std::string >::erase;
%ignore std::map< int64_t, std::string >::get_allocator;
%ignore std::map< int64_t, std::string >::size;
%ignore std::map< int64_t, std::string >::iterator(PyObject **PYTHON_SELF);
%ignore std::map< int64_t, std::string >::key_iterator(PyObject **PYTHON_SELF);
%ignore std::map< int64_t, std::string >::value_iterator(PyObject **PYTHON_SELF);
%ignore std::map< int64_t, std::string >::find(key_type const &);
%ignore std::map< int64_t, std::string >::lower_bound(key_type const &);
%ignore std::map< int64_t, std::string >::upper_bound(key_type const &);
%rename(iterator) std::map< int64_t, std::string >::zeph_iterator;
%rename(key_iterator) std::map< int64_t, std::string >::zeph_key_iterator;
%rename(value_iterator) std::map< int64_t, std::string >::zeph_value_iterator;
%rename(find) std::map< int64_t, std::string >::zeph_find;
%rename(lower_bound) std::map< int64_t, std::string >::zeph_lower_bound;
%rename(upper_bound) std::map< int64_t, std::string >::zeph_upper_bound;
%newobject std::map< int64_t, std::string >::zeph_iterator;
%newobject std::map< int64_t, std::string >::zeph_key_iterator;
%newobject std::map< int64_t, std::string >::zeph_value_iterator;
%newobject std::map< int64_t, std::string >::zeph_find;
%newobject std::map< int64_t, std::string >::zeph_lower_bound;
%newobject std::map< int64_t, std::string >::zeph_upper_bound;
%extend std::map< int64_t, std::string > {
    %zeph_map_iterator(zeph_iterator, Item, true)
    %zeph_map_iterator(zeph_key_iterator, Key, true)
    %zeph_map_iterator(zeph_value_iterator, Value, true)
    %zeph_map_search(zeph_find, find)
    %zeph_map_search(zeph_lower_bound, lower_bound)
    %zeph_map_search(zeph_upper_bound, upper_bound)
}
%template(Int64StringMap) std::map< int64_t, std::string >;
%apply const SWIGTYPE & { const std::map< int64_t, std::string > & };
%apply SWIGTYPE & { std::map< int64_t, std::string > & };
%apply SWIGTYPE { std::map< int64_t, std::string > };

%template(Int64Pair) std::pair< int64, int64 >;
%apply const SWIGTYPE & { const std::pair< int64, int64 > & };
%apply SWIGTYPE & { std::pair< int64, int64 > & };
%apply SWIGTYPE { std::pair< int64, int64 > };
