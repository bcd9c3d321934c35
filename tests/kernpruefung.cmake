# Every kernel against the oracle, in plain C++: the same program checks other architectures,
# where only the core is built.
add_executable(kernpruefung ${CMAKE_CURRENT_LIST_DIR}/kernpruefung.cpp)
target_include_directories(kernpruefung PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kernpruefung PRIVATE vantrosk_referenz)
add_test(NAME kernpruefung COMMAND kernpruefung)
