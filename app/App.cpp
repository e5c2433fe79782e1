// Composition root sources.
