// Keeps a layer linkable while it has no sources of its own.
namespace pellacor { void empty_layer_anchor() {} }
