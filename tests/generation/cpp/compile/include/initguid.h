// Stand-in for the header that makes DEFINE_GUID define its GUID. The
// generated DLL entry file includes it before the interface header and then
// the GUID file: with MIDL's header, which only declares its ids, the GUID
// file holds the one definition of each. widl's header declares through
// DEFINE_GUID instead, so with the real header every id would be defined
// twice; without it, widl's header only declares, as MIDL's does.
